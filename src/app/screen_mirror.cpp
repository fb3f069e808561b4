// The screen's meaning from its objects: the app's scenes make a dialog of the
// overlay prefab (prefabs/overlay.json: a stretched, dimming image that blocks
// what lies below), as the dialog's own object or as its child "Overlay"; name
// an option by its letter and text labels; and colour a judged option (right
// green, wrong red, the practice screen's values). A wrong answer announces
// only "Yanlış": the right option is told once the screen shows it (the reveal).
#include "screen_mirror.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <regex>

#include "platform/engine/builtin_components.h"
#include "platform/engine/engine.h"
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
        if (!name.empty())
            out.items.push_back({MirrorItem::Kind::Button, name, OptionState(o), !usable, b->self<ov::Button>()});
        return;
    }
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

// The topmost open dialog: the last shown overlay, in drawing order (the
// dialog is the overlay's parent where the overlay is its child "Overlay").
ov::GameObject* TopDialog() {
    ov::GameObject* top = nullptr;
    ov::VisitTrees(ov::Engine::Get().roots(), ov::TreeWalk::Active, [&](ov::GameObject& o) {
        if (IsDim(o)) top = o.name == "Overlay" && o.parent() ? o.parent() : &o;
    });
    return top;
}

}  // namespace

ScreenDescription DescribeScreen() {
    ScreenDescription d;
    int heading = -1;
    if (ov::GameObject* dialog = TopDialog()) {
        Describe(*dialog, d, heading);
        auto text = std::find_if(d.items.begin(), d.items.end(),
                                 [](const MirrorItem& i) { return i.kind == MirrorItem::Kind::Text; });
        d.dialog = heading >= 0 ? d.items[size_t(heading)].text : text != d.items.end() ? text->text : dialog->name;
    } else {
        for (auto& root : ov::Engine::Get().roots()) Describe(*root, d, heading);
        if (heading >= 0) d.items[size_t(heading)].kind = MirrorItem::Kind::Heading;
    }
    // A judged option: right alone, or wrong with the right one shown.
    std::string right, wrong;
    for (const MirrorItem& item : d.items) {
        if (item.kind != MirrorItem::Kind::Button) continue;
        std::string letter = item.text.size() > 1 && item.text[1] == ':' ? item.text.substr(0, 1) : item.text;
        if (item.state == "Doğru") right = letter;
        if (item.state == "Yanlış") wrong = letter;
    }
    if (!wrong.empty()) d.announcement = right.empty() ? "Yanlış" : "Yanlış, doğru cevap " + right;
    else if (!right.empty()) d.announcement = "Doğru";
    return d;
}

std::string DescriptionJson(const ScreenDescription& d) {
    nlohmann::json items = nlohmann::json::array();
    for (const MirrorItem& item : d.items) {
        static const char* kKinds[] = {"h", "p", "c", "b"};
        nlohmann::json j = {{"k", kKinds[int(item.kind)]}, {"t", item.text}};
        if (!item.state.empty()) j["s"] = item.state;
        if (item.disabled) j["d"] = true;
        items.push_back(std::move(j));
    }
    nlohmann::json out = {{"dialog", d.dialog}, {"announce", d.announcement}, {"items", std::move(items)}};
    return out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool PressDescribed(const ScreenDescription& d, int n) {
    int seen = 0;
    for (const MirrorItem& item : d.items) {
        if (item.kind != MirrorItem::Kind::Button) continue;
        if (seen++ != n) continue;
        ov::Button* b = item.button.get();
        ov::Engine& engine = ov::Engine::Get();
        if (!b || !engine.keys().Reachable(*b)) return false;
        // A tap at its centre, taken by the next frame's input like a finger's.
        ov::RectF r = engine.PixelRect(b->gameObject());
        engine.QueueMouse(true, r.x + r.w / 2, r.y + r.h / 2);
        engine.QueueMouse(false, r.x + r.w / 2, r.y + r.h / 2);
        return true;
    }
    return false;
}

}  // namespace ovelta
