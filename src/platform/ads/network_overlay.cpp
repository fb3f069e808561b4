// Drawing and pointer handling of the simulated network's overlay.
#include "platform/ads/network_overlay.h"

#include <algorithm>
#include <cmath>

#include "platform/ads/network.h"
#include "platform/engine/theme.h"

namespace ov::ads {

namespace {

constexpr Color kBackdrop{0.067f, 0.094f, 0.153f, 1};     // #111827
constexpr Color kCard{1, 1, 1, 1};
constexpr Color kBannerStrip{0.898f, 0.906f, 0.922f, 1};  // #E5E7EB
constexpr Color kPage{0.957f, 0.965f, 0.984f, 1};         // #F4F6FB
constexpr Color kPrimary{0.118f, 0.227f, 0.541f, 1};      // #1E3A8A
constexpr Color kAccent{0.961f, 0.620f, 0.043f, 1};       // #F59E0B
constexpr Color kText{0.067f, 0.094f, 0.153f, 1};
constexpr Color kSecondary = palette::kSecondaryText;

// Pixels per layout unit of the 1920-unit-high reference.
float Scale(int height) { return std::max(0.1f, height / 1920.0f); }

DrawCommand Label(RectF rect, std::string text, float size, Color color, bool bold = false,
                  HAlign halign = HAlign::Center) {
    return TextCommand(rect, std::move(text), PlainStyle(size, color, bold, halign));
}

std::string Seconds(double seconds) {
    return std::to_string(static_cast<int>(std::ceil(std::max(0.0, seconds) - 1e-9)));
}

std::string AmountText(double amount) {
    if (amount == std::floor(amount)) return std::to_string(static_cast<long long>(amount));
    std::string text = std::to_string(amount);
    text.erase(text.find_last_not_of('0') + 1);
    return text;
}

constexpr const char* kInspectorTitle = "Ad Inspector";
constexpr const char* kAdTitle = "Test Ad";
constexpr const char* kNoUnits = "No ad units requested yet.";
constexpr const char* kCloseHint = "Close the ad to return to the app.";

// A rewarded ad's state: the seconds to the reward, then the reward.
std::string RewardLine(const NetworkView& view) {
    return view.rewardEarned ? "Reward earned: " + AmountText(view.reward.amount) + " " + view.reward.type
                             : "Reward in " + Seconds(view.rewardSeconds - view.watched) + " s";
}

// The inspector's lines above its units.
std::vector<std::string> InspectorLines(const NetworkView& view) {
    const RequestConfiguration& config = view.configuration;
    std::string tag = config.tagForChildDirectedTreatment == RequestConfiguration::kTagUnspecified ? "unspecified"
                      : config.tagForChildDirectedTreatment == RequestConfiguration::kTagTrue   ? "true"
                                                                                                 : "false";
    return {std::string("SDK: ") + (view.initialized ? "initialised" : "not initialised"),
            "Child-directed treatment: " + tag, "Test devices: " + std::to_string(config.testDeviceIds.size())};
}

std::string UnitLine(const AdUnitInfo& unit) {
    std::string title = std::string(FormatTitle(unit.format)) + " · " + StateText(unit.state);
    if (!unit.detail.empty()) title += " (" + unit.detail + ")";
    return title;
}

}  // namespace

RectF NetworkOverlay::BannerRect(int width, int height, AdPosition position, AdSize size) {
    float h = std::max(1.0f, std::round(height * 0.08f));
    float w = size == AdSize::SmartBanner ? static_cast<float>(width) : std::min<float>(width, h * 6.4f);
    float x = (width - w) / 2;
    float y = position == AdPosition::Bottom ? height - h : 0;
    return RectF{x, y, w, h};
}

// The close mark is a main control: 132 layout units of the 1080 × 1920
// reference kept in view (50 CSS px on a 412-px phone).
RectF NetworkOverlay::CloseRect(int width, int height) {
    const float unit = std::min(width / 1080.0f, height / 1920.0f);
    float side = std::max(44.0f, std::round(132 * unit));
    float margin = std::round(side * 0.4f);
    return RectF{width - margin - side, margin, side, side};
}

void NetworkOverlay::Update(double realDt) { network_.AdvanceWatch(realDt); }

bool NetworkOverlay::CoversScreen() const {
    return network_.ShownKind() != "none";
}

bool NetworkOverlay::Visible() const {
    return network_.BannerShown() || network_.ShownKind() != "none";
}

void NetworkOverlay::AppendDraw(DrawList& list, int width, int height) {
    NetworkView view = network_.View();
    if (view.banner) DrawBanner(list, view, width, height);
    if (!view.fullScreen) return;
    if (view.inspector)
        DrawInspector(list, view, width, height);
    else
        DrawFullScreenAd(list, view, width, height);
    DrawCloseButton(list, width, height);
}

void NetworkOverlay::DrawBanner(DrawList& list, const NetworkView& view, int width, int height) const {
    RectF strip = BannerRect(width, height, view.bannerPosition, view.bannerSize);
    float inset = std::max(2.0f, strip.h * 0.08f);
    list.push_back(RectCommand(strip, kBannerStrip));
    RectF card{strip.x + inset, strip.y + inset, strip.w - 2 * inset, strip.h - 2 * inset};
    list.push_back(RectCommand(card, kCard, inset * 1.5f));
    list.push_back(Label(card, "Test Ad · Banner", std::max(8.0f, strip.h * 0.32f), kText, true));
}

void NetworkOverlay::DrawFullScreenAd(DrawList& list, const NetworkView& view, int width, int height) const {
    float s = Scale(height);
    float w = static_cast<float>(width), h = static_cast<float>(height);
    list.push_back(RectCommand(RectF{0, 0, w, h}, kBackdrop));
    RectF card{w * 0.06f, h * 0.2f, w * 0.88f, h * 0.6f};
    list.push_back(RectCommand(card, kCard, 24 * s));
    list.push_back(Label(RectF{card.x, card.y + card.h * 0.12f, card.w, 110 * s}, kAdTitle, 96 * s, kPrimary, true));
    list.push_back(Label(RectF{card.x, card.y + card.h * 0.32f, card.w, 70 * s}, FormatTitle(view.format), 56 * s, kText, true));
    list.push_back(Label(RectF{card.x, card.y + card.h * 0.46f, card.w, 50 * s}, view.unitId, 36 * s, kSecondary));
    if (view.rewarded)
        list.push_back(Label(RectF{card.x, card.y + card.h * 0.64f, card.w, 60 * s}, RewardLine(view), 44 * s,
                             view.rewardEarned ? kPrimary : kAccent, true));
    list.push_back(Label(RectF{card.x, card.y + card.h * 0.82f, card.w, 50 * s}, kCloseHint, 36 * s, kSecondary));
}

void NetworkOverlay::DrawInspector(DrawList& list, const NetworkView& view, int width, int height) const {
    float s = Scale(height);
    float w = static_cast<float>(width), h = static_cast<float>(height);
    float margin = 48 * s;
    list.push_back(RectCommand(RectF{0, 0, w, h}, kPage));
    float barHeight = CloseRect(width, height).h + 2 * CloseRect(width, height).y;
    list.push_back(RectCommand(RectF{0, 0, w, barHeight}, kPrimary));
    list.push_back(Label(RectF{margin, 0, w - 2 * margin, barHeight}, kInspectorTitle, 56 * s, kCard, true, HAlign::Left));

    float y = barHeight + margin / 2;
    for (const std::string& line : InspectorLines(view)) {
        list.push_back(Label(RectF{margin, y, w - 2 * margin, 44 * s}, line, 36 * s, kSecondary, false, HAlign::Left));
        y += 48 * s;
    }
    y += margin / 2;
    if (view.units.empty()) {
        list.push_back(Label(RectF{margin, y, w - 2 * margin, 60 * s}, kNoUnits, 36 * s, kText, false, HAlign::Left));
        return;
    }
    float rowHeight = 140 * s;
    for (const AdUnitInfo& unit : view.units) {
        if (y + rowHeight > h) break;
        RectF row{margin, y, w - 2 * margin, rowHeight - 16 * s};
        list.push_back(RectCommand(row, kCard, 24 * s));
        list.push_back(Label(RectF{row.x + 24 * s, row.y + 12 * s, row.w - 48 * s, 56 * s}, UnitLine(unit), 36 * s, kText, true, HAlign::Left));
        list.push_back(Label(RectF{row.x + 24 * s, row.y + 68 * s, row.w - 48 * s, 44 * s}, unit.unitId, 36 * s, kSecondary, false, HAlign::Left));
        y += rowHeight;
    }
}

// A full-screen ad or the inspector as a dialog of the network's own English
// words, with the close mark; the banner is left out (a tap on it only
// counts a click-through).
OverlayMeaning NetworkOverlay::Meaning(int width, int height) const {
    NetworkView view = network_.View();
    if (!view.fullScreen) return {};
    auto text = [](std::string words, MirrorItem::Kind kind = MirrorItem::Kind::Text) {
        return MirrorItem{.kind = kind, .text = std::move(words), .language = "en"};
    };
    OverlayMeaning m{.language = "en"};
    if (view.inspector) {
        m.dialog = kInspectorTitle;
        m.items.push_back(text(kInspectorTitle));
        for (const std::string& line : InspectorLines(view)) m.items.push_back(text(line));
        if (view.units.empty()) m.items.push_back(text(kNoUnits));
        for (const AdUnitInfo& unit : view.units) m.items.push_back(text(UnitLine(unit)));
    } else {
        m.dialog = std::string(kAdTitle) + " · " + FormatTitle(view.format);
        m.items = {text(kAdTitle), text(FormatTitle(view.format))};
        if (view.rewarded) {
            // The countdown reads as a clock (changed in place, not announced);
            // the reward, once earned, is announced.
            m.items.push_back(text(RewardLine(view), view.rewardEarned ? MirrorItem::Kind::Text : MirrorItem::Kind::Timer));
            if (view.rewardEarned) m.status = RewardLine(view);
        }
        m.items.push_back(text(kCloseHint));
    }
    m.items.push_back({.kind = MirrorItem::Kind::Button, .text = "Kapat", .tapAt = CloseRect(width, height)});
    return m;
}

void NetworkOverlay::DrawCloseButton(DrawList& list, int width, int height) const {
    RectF close = CloseRect(width, height);
    list.push_back(RectCommand(close, kCard, close.w / 2));
    list.push_back(Label(close, "✕", close.h * 0.55f, kText, true));
}

bool NetworkOverlay::HandleKey(KeyPress key) {
    if (network_.ShownKind() == "none") return false;
    // Escape is the full-screen ad's close mark; nothing below it takes keys.
    if (key.key == Key::Escape) network_.CloseShownAd();
    return true;
}

bool NetworkOverlay::HandlePointer(PointerPhase phase, float x, float y, int width, int height) {
    if (network_.ShownKind() != "none") {
        bannerPressed_ = false;
        bool onClose = CloseRect(width, height).Contains(x, y);
        if (phase == PointerPhase::Down) {
            closePressed_ = onClose;
        } else if (phase == PointerPhase::Up) {
            bool close = closePressed_ && onClose;
            closePressed_ = false;
            if (close) network_.CloseShownAd();
        } else if (phase == PointerPhase::Cancel) {
            closePressed_ = false;
        }
        return true;   // nothing below a full-screen ad is reachable
    }
    closePressed_ = false;
    NetworkView view = network_.View();
    if (!view.banner) {
        bannerPressed_ = false;
        return false;
    }
    bool inside = BannerRect(width, height, view.bannerPosition, view.bannerSize).Contains(x, y);
    switch (phase) {
        case PointerPhase::Down:
            bannerPressed_ = inside;
            return inside;
        case PointerPhase::Move:
            return bannerPressed_;
        case PointerPhase::Up: {
            // Like a native view: the banner keeps the pointer it was pressed with.
            bool took = bannerPressed_;
            bannerPressed_ = false;
            if (took && inside) network_.ClickBanner();
            return took;
        }
        case PointerPhase::Cancel: {
            bool took = bannerPressed_;
            bannerPressed_ = false;
            return took;
        }
    }
    return false;
}

}  // namespace ov::ads
