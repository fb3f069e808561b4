// The screen's meaning from its objects: the app's scenes make a dialog of the
// overlay prefab (prefabs/overlay.json: a stretched, dimming image that blocks
// what lies below), as the dialog's own object or as its child "Overlay"; name
// an option by its letter and text labels; and colour a judged option (right
// green, wrong red, the practice screen's values). A wrong answer announces
// only "Yanlış": the right option is told once the screen shows it (the reveal),
// under the card that then covers the options too. An overlay that covers
// the screen (the platform's: a full-screen ad, the share sheet) is the dialog.
#include "screen_mirror.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <regex>

#include "bank/picture_descriptions.h"
#include "platform/engine/builtin_components.h"
#include "platform/engine/engine.h"
#include "platform/engine/overlay.h"
#include "platform/engine/theme.h"

namespace ovelta {
namespace {

constexpr float kHeadingSize = 40;   // layout units
constexpr const char* kStatePill = "State";   // an option's state pill (its mark and word)

// The text as read: rich-text tags dropped, line breaks as spaces.
std::string Plain(const std::string& text) {
    static const std::regex tags(R"(\[/?(b|i|br)\]|<[^<>]{0,40}>)", std::regex::icase);
    std::string out = std::regex_replace(text, tags, " ");
    std::string collapsed;
    for (char c : out) {
        bool space = c == ' ' || c == '\n' || c == '\r' || c == '\t';
        if (space && (collapsed.empty() || collapsed.back() == ' ')) continue;
        collapsed += space ? ' ' : c;
    }
    while (!collapsed.empty() && collapsed.back() == ' ') collapsed.pop_back();
    return collapsed;
}

bool IsClock(const std::string& text) {
    static const std::regex clock(R"(\d\d:\d\d(:\d\d)?)");
    return std::regex_match(text, clock);
}

// The overlay prefab's dimming image: stretched, see-through black.
bool IsDim(const ov::GameObject& o) {
    auto* image = o.GetComponent<ov::Image>();
    return image && !image->sprite && image->raycastTarget && image->color.r == 0 && image->color.g == 0 &&
           image->color.b == 0 && image->color.a > 0 && image->color.a < 1 && o.rect.anchorMin == ov::Vec2{0, 0} &&
           o.rect.anchorMax == ov::Vec2{1, 1};
}

// The icon buttons of the scenes (a picture, no label), named as their
// pictures say.
std::string IconName(const std::string& object) {
    static const std::pair<const char*, const char*> kIcons[] = {
        {"BackButton", "Geri"},          {"CloseButton", "Kapat"},       {"CloseImageButton", "Resmi Kapat"},
        {"HelpShareButton", "Paylaş"},   {"ShareButton", "Paylaş"},      {"Home", "Ana Sayfa"},
        {"HomeButton", "Ana Sayfa"},     {"ReportButton", "Hata Bildir"}, {"Size", "Resmin Boyutu"},
    };
    for (const auto& [name, words] : kIcons)
        if (object == name) return words;
    return "";
}

bool InStatePill(const ov::GameObject& part, const ov::GameObject& button) {
    for (const ov::GameObject* p = &part; p && p != &button; p = p->parent())
        if (p->name == kStatePill) return true;
    return false;
}

// The labels of a button: its texts in order; a single letter first is the
// option's letter ("A: 263"); an icon button's picture's meaning.
std::string ButtonName(ov::GameObject& o) {
    std::vector<std::string> texts;
    ov::VisitTree(o, ov::TreeWalk::Active, [&](ov::GameObject& part) {
        if (InStatePill(part, o)) return;   // the state, not the name
        if (auto* t = part.GetComponent<ov::Text>()) {
            std::string plain = Plain(t->text);
            if (!plain.empty() && plain != "✓" && plain != "✗") texts.push_back(plain);   // a mark beside its word
        }
    });
    std::string name;
    for (size_t i = 0; i < texts.size(); ++i) {
        if (i > 0) name += (i == 1 && texts[0].size() == 1) ? ": " : ", ";
        name += texts[i];
    }
    return name.empty() ? IconName(o.name) : name;
}

// A judged option's state: the word its state pill shows, else its colour.
std::string OptionState(ov::GameObject& o) {
    if (ov::GameObject* pill = o.Find(kStatePill); pill && pill->activeSelf())
        if (ov::GameObject* word = pill->Find("Word"))
            if (auto* t = word->GetComponent<ov::Text>(); t && !t->text.empty()) return t->text;
    auto* image = o.GetComponent<ov::Image>();
    if (!image) return "";
    if (image->color == ov::palette::kStateRight) return "Doğru";
    if (image->color == ov::palette::kStateWrong) return "Yanlış";
    return "";
}

// A shown picture the bank describes: its description, else "".
std::string PictureText(const ov::GameObject& o) {
    auto* image = o.GetComponent<ov::Image>();
    if (!image || !image->sprite || image->color.a <= 0) return "";
    return ov::bank::BankPictureDescriptions().FindName(image->sprite->name);
}

// Reading order is the tree's: a button's labels are its name, not items of
// their own; a button under a dialog (one no tap could reach) is left out with
// its labels. The heading is the first bold text of a title's size (the top
// bar's title on every screen).
void Describe(ov::GameObject& o, ScreenDescription& out, int& heading) {
    if (o.isDestroyed() || !o.activeSelf()) return;
    if (auto* b = o.GetComponent<ov::Button>()) {
        bool usable = b->interactable && b->enabled;
        if (usable && !ov::Engine::Get().keys().Reachable(*b)) return;
        std::string name = ButtonName(o);
        // A picture a tap enlarges is its description: the words are all it gives.
        if (std::string words = name.empty() ? PictureText(o) : ""; !words.empty())
            out.items.push_back({MirrorItem::Kind::Picture, words});
        else if (!name.empty())
            out.items.push_back({MirrorItem::Kind::Button, name, OptionState(o), !usable, b->self<ov::Button>()});
        return;
    }
    if (std::string words = PictureText(o); !words.empty()) out.items.push_back({MirrorItem::Kind::Picture, words});
    if (auto* t = o.GetComponent<ov::Text>(); t && t->color.a > 0) {   // a clear text holds data, not words
        std::string plain = Plain(t->text);
        if (!plain.empty()) {
            bool clock = IsClock(plain);
            if (!clock && heading < 0 && t->bold && t->fontSize >= kHeadingSize) heading = int(out.items.size());
            out.items.push_back({clock ? MirrorItem::Kind::Timer : MirrorItem::Kind::Text, plain});
        }
    }
    const auto& children = o.children();
    for (size_t i = 0; i < children.size(); ++i) Describe(*children[i], out, heading);
}

}  // namespace

// The last shown overlay, in drawing order (the dialog is the overlay's parent
// where the overlay is its child "Overlay").
ov::GameObject* OpenDialog() {
    ov::GameObject* top = nullptr;
    ov::VisitTrees(ov::Engine::Get().roots(), ov::TreeWalk::Active, [&](ov::GameObject& o) {
        if (IsDim(o)) top = o.name == "Overlay" && o.parent() ? o.parent() : &o;
    });
    return top;
}

namespace {

// The letter of a described option ("A: 263" -> "A"), else its whole name.
std::string OptionLetter(const std::string& name) {
    return name.size() > 1 && name[1] == ':' ? name.substr(0, 1) : name;
}

// The feedback on the judged options the screen shows, under a dialog too:
// right alone, or wrong with the right one once it is shown ("Doğru Cevap",
// the reveal's word; alone, as on a blank answer's review, it is no feedback).
std::string Feedback() {
    std::string right, wrong, revealed;
    ov::VisitTrees(ov::Engine::Get().roots(), ov::TreeWalk::Active, [&](ov::GameObject& o) {
        if (!o.GetComponent<ov::Button>()) return;
        const std::string state = OptionState(o);
        if (state == "Doğru") right = OptionLetter(ButtonName(o));
        if (state == "Doğru Cevap") revealed = OptionLetter(ButtonName(o));
        if (state == "Yanlış") wrong = OptionLetter(ButtonName(o));
    });
    const std::string shownRight = revealed.empty() ? right : revealed;
    if (!wrong.empty()) return shownRight.empty() ? "Yanlış" : "Yanlış, doğru cevap " + shownRight;
    return right.empty() ? "" : "Doğru";
}

}  // namespace

ScreenDescription DescribeScreen() {
    ScreenDescription d;
    d.announcement = Feedback();
    const ov::Engine& engine = ov::Engine::Get();
    const std::vector<ov::OverlayMeaning> overlays =
        ov::Overlays::MeaningsTopFirst(engine.displayWidth(), engine.displayHeight());
    for (const ov::OverlayMeaning& m : overlays)
        if (!m.status.empty()) {
            d.status = m.status;
            d.statusLanguage = m.language;
            break;
        }
    for (const ov::OverlayMeaning& m : overlays)
        if (!m.dialog.empty()) {   // it covers the screen: only it can be reached
            d.dialog = m.dialog;
            d.language = m.language;
            d.items = m.items;
            return d;
        }
    int heading = -1;
    if (ov::GameObject* dialog = OpenDialog()) {
        Describe(*dialog, d, heading);
        auto text = std::find_if(d.items.begin(), d.items.end(),
                                 [](const MirrorItem& i) { return i.kind == MirrorItem::Kind::Text; });
        d.dialog = heading >= 0 ? d.items[size_t(heading)].text : text != d.items.end() ? text->text : dialog->name;
    } else {
        for (auto& root : ov::Engine::Get().roots()) Describe(*root, d, heading);
        if (heading >= 0) d.items[size_t(heading)].kind = MirrorItem::Kind::Heading;
    }
    return d;
}

std::string DescriptionJson(const ScreenDescription& d) {
    nlohmann::json items = nlohmann::json::array();
    for (const MirrorItem& item : d.items) {
        static const char* kKinds[] = {"h", "p", "c", "b", "i"};
        nlohmann::json j = {{"k", kKinds[int(item.kind)]}, {"t", item.text}};
        if (!item.state.empty()) j["s"] = item.state;
        if (item.disabled) j["d"] = true;
        if (!item.language.empty()) j["l"] = item.language;
        items.push_back(std::move(j));
    }
    nlohmann::json out = {{"dialog", d.dialog}, {"announce", d.announcement}, {"status", d.status},
                          {"items", std::move(items)}};
    if (!d.language.empty()) out["lang"] = d.language;
    if (!d.statusLanguage.empty()) out["statusLang"] = d.statusLanguage;
    return out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

namespace {

// A tap at the middle of `r` (display pixels), taken by the next frame's
// input like a finger's: an overlay sees it first, then the scene's buttons.
void TapAt(const ov::RectF& r) {
    ov::Engine& engine = ov::Engine::Get();
    engine.QueueMouse(true, r.x + r.w / 2, r.y + r.h / 2);
    engine.QueueMouse(false, r.x + r.w / 2, r.y + r.h / 2);
}

// An overlay's button is pressed only while an overlay still shows it, where
// it was described (the ad may have closed, leaving the screen below).
bool OverlayShows(const MirrorItem& button) {
    const ov::Engine& engine = ov::Engine::Get();
    for (const ov::OverlayMeaning& m : ov::Overlays::MeaningsTopFirst(engine.displayWidth(), engine.displayHeight()))
        for (const MirrorItem& item : m.items)
            if (item.kind == MirrorItem::Kind::Button && item.text == button.text && item.tapAt &&
                item.tapAt->x == button.tapAt->x && item.tapAt->y == button.tapAt->y && !item.disabled)
                return true;
    return false;
}

}  // namespace

bool PressDescribed(const ScreenDescription& d, int n) {
    int seen = 0;
    for (const MirrorItem& item : d.items) {
        if (item.kind != MirrorItem::Kind::Button) continue;
        if (seen++ != n) continue;
        if (item.tapAt) {
            if (!OverlayShows(item)) return false;
            TapAt(*item.tapAt);
            return true;
        }
        ov::Button* b = item.button.get();
        ov::Engine& engine = ov::Engine::Get();
        if (!b || !engine.keys().Reachable(*b)) return false;
        TapAt(engine.PixelRect(b->gameObject()));
        return true;
    }
    return false;
}

}  // namespace ovelta
