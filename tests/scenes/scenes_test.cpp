// Every scene file of the app: it loads (every class, field, operation, path and
// asset checked), and in every display it is made for, each shown label's text
// fits its rectangle, is at least 36 units, and no two shown buttons overlap or
// are under 126 units across (48 CSS px on a 412-px phone, whose 1080 pixels
// are 2.62 a CSS px); the same for the topic panels of the main menus and the
// unit screen with every row in use.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "app/components.h"
#include "platform/ads/network_overlay.h"
#include "platform/engine/preferences.h"
#include "platform/engine/resources.h"
#include "platform/engine/text_size.h"
#include "platform/host/headless_host.h"
#include "text_sizes.h"
#include "screens/topic_progress_rows.h"

namespace fs = std::filesystem;
using namespace ov;

namespace {
struct Display {
    int w, h;
};
const Display kDisplays[] = {{1080, 1920}, {1536, 2048}, {1080, 2160}, {1080, 2340}, {1080, 2520}};

std::vector<std::string> sceneNames() {
    std::vector<std::string> names;
    for (auto& e : fs::directory_iterator(Resources::ScenesFolder()))
        if (e.is_regular_file() && e.path().extension() == ".json") names.push_back(e.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The displays a scene is made for: its variant suffix picks one, a single
// layout must serve all five.
std::vector<Display> displaysFor(const std::string& name) {
    char last = name.back();
    if (last >= '1' && last <= '5' && name != "HazirlikScene") return {kDisplays[last - '1']};
    return {std::begin(kDisplays), std::end(kDisplays)};
}

// A thumb's and an eye's smallest: a control's smaller side and a text's size, in layout units.
constexpr float kSmallestControl = 126;
constexpr float kSmallestText = 36;

bool overlaps(const RectF& a, const RectF& b) {
    const float e = 0.5f;
    return a.x + e < b.x + b.w && b.x + e < a.x + a.w && a.y + e < b.y + b.h && b.y + e < a.y + a.h;
}

bool isAncestor(const GameObject* a, const GameObject* b) {
    for (const GameObject* o = b->parent(); o; o = o->parent())
        if (o == a) return true;
    return false;
}

// The scroll view a control's list scrolls in, if any.
const GameObject* scrollViewOf(const GameObject& o) {
    for (const GameObject* p = o.parent(); p; p = p->parent())
        if (p->GetComponent<ScrollView>()) return p;
    return nullptr;
}

// `panel`: only that panel (one that covers the screen), else every root.
void checkLayout(const std::string& scene, const Display& d, Renderer& renderer, GameObject* panel = nullptr) {
    std::vector<std::pair<GameObject*, RectF>> buttons;
    std::function<void(GameObject&)> walk = [&](GameObject& o) {
        if (!o.activeSelf() || o.isDestroyed()) return;
        RectF r = Engine::Get().PixelRect(o);
        if (auto* t = o.GetComponent<Text>(); t && t->enabled && !t->text.empty() && t->color.a > 0) {
            float s = Engine::Get().CanvasScale(o.scene());
            TextStyle style = DrawnTextStyle(*t, s, r, renderer);
            Vec2 size = renderer.MeasureText(t->text, style, style.wrap ? r.w : 0);
            EXPECT_LE(size.x, r.w + 1) << scene << " " << d.w << "x" << d.h << ": text of " << o.Path()
                                       << " is wider than its rectangle (" << size.x << " in " << r.w << ")";
            EXPECT_LE(size.y, r.h + 1) << scene << " " << d.w << "x" << d.h << ": text of " << o.Path()
                                       << " is taller than its rectangle (" << size.y << " in " << r.h << ")";
            EXPECT_GE(t->fontSize, kSmallestText) << scene << " " << d.w << "x" << d.h << ": text of " << o.Path()
                                                  << " (\"" << t->text << "\") is below " << kSmallestText << " units";
        }
        if (o.GetComponent<Button>()) {
            buttons.push_back({&o, r});
            const float across = std::min(r.w, r.h) / Engine::Get().CanvasScale(o.scene());
            EXPECT_GE(across, kSmallestControl - 0.5f) << scene << " " << d.w << "x" << d.h << ": control " << o.Path()
                                                       << " is " << across << " units across";
        }
        for (auto& ch : o.children()) walk(*ch);
    };
    if (panel) walk(*panel);
    else
        for (GameObject* root : Engine::Get().roots()) walk(*root);
    for (size_t i = 0; i < buttons.size(); ++i)
        for (size_t j = i + 1; j < buttons.size(); ++j) {
            auto [a, ra] = buttons[i];
            auto [b, rb] = buttons[j];
            if (isAncestor(a, b) || isAncestor(b, a)) continue;
            EXPECT_FALSE(overlaps(ra, rb)) << scene << " " << d.w << "x" << d.h << ": buttons " << a->Path()
                                           << " and " << b->Path() << " overlap";
        }
    // Everything shown lies on the display (a scrolling list's controls: its view).
    for (auto [o, r] : buttons) {
        if (const GameObject* view = scrollViewOf(*o)) r = Engine::Get().PixelRect(*view);
        EXPECT_GE(r.x, -0.5f) << scene << ": " << o->Path() << " leaves the display";
        EXPECT_GE(r.y, -0.5f) << scene << ": " << o->Path() << " leaves the display";
        EXPECT_LE(r.x + r.w, d.w + 0.5f) << scene << ": " << o->Path() << " leaves the display";
        EXPECT_LE(r.y + r.h, d.h + 0.5f) << scene << ": " << o->Path() << " leaves the display";
    }
}
}  // namespace

TEST(Scenes, EveryFileLoads) {
    ovelta::RegisterAppComponents();
    HeadlessHost host({.draw = false});
    auto names = sceneNames();
    ASSERT_FALSE(names.empty());
    for (auto& n : names) {
        try {
            LoadSceneFile(n);
        } catch (const SceneError& e) {
            ADD_FAILURE() << e.what();
        }
    }
}

// A reference field a scene file leaves unassigned is a fault (its first use
// warns and reaches a stand-in object) unless the file marks it optional.
TEST(Scenes, EveryReferenceIsAssignedOrMarkedOptional) {
    ovelta::RegisterAppComponents();
    HeadlessHost host({.draw = false});
    for (auto& n : sceneNames()) {
        std::unique_ptr<Scene> scene = LoadSceneFile(n);
        for (const std::string& where : scene->unassignedReferences)
            ADD_FAILURE() << where << " is unassigned (assign it, or name it in the component's \"optional\")";
    }
}

TEST(Scenes, ScreenTableIsComplete) {
    std::vector<std::string> required = {"GirisScene", "HazirlikScene", "UniteScene"};
    for (int i = 1; i <= 5; ++i) {
        required.push_back("HazirlikScene" + std::to_string(i));
        required.push_back("TestScene" + std::to_string(i));
        required.push_back(std::to_string(i));
    }
    for (auto& n : required) EXPECT_TRUE(SceneManager::SceneExists(n)) << n;
}

TEST(Scenes, LabelsFitAndButtonsDoNotOverlapInEveryDisplayAtEveryTextSize) {
    ovelta::RegisterAppComponents();
    for (TextSize textSize : kTextSizes) {
        const AtTextSize at(textSize);
        for (auto& name : sceneNames()) {
            for (const Display& d : displaysFor(name)) {
                HeadlessHost host({.width = d.w, .height = d.h});
                Prefs().SetInt("Unite", 1);
                Prefs().SetInt("Konu", 1);
                Prefs().SetInt("firstTime", 1);
                host.Load(name);
                host.Frames(2);
                checkLayout(name + " (" + at.name() + ")", d, *host.renderer());
            }
        }
    }
}

// The same two sizes for what waits hidden too (dialogs, result and review
// panels, the settings' choices, the row templates lists are made of), as
// each scene's own layout places it on every display it is made for.
TEST(Scenes, EveryControlAndTextOfEveryPanelIsLargeEnoughInEveryDisplay) {
    ovelta::RegisterAppComponents();
    for (auto& name : sceneNames()) {
        for (const Display& d : displaysFor(name)) {
            HeadlessHost host({.width = d.w, .height = d.h, .draw = false});
            Prefs().SetInt("firstTime", 1);
            host.Load(name);
            host.Frames(1);
            const std::string where = name + " " + std::to_string(d.w) + "x" + std::to_string(d.h);
            VisitTrees(Engine::Get().roots(), TreeWalk::Alive, [&](GameObject& o) {
                if (auto* t = o.GetComponent<Text>(); t && t->color.a > 0)
                    EXPECT_GE(t->fontSize, kSmallestText) << where << ": text of " << o.Path() << " (\"" << t->text
                                                          << "\") is below " << kSmallestText << " units";
                if (o.GetComponent<Button>()) {
                    const RectF r = Engine::Get().LayoutRect(o);
                    EXPECT_GE(std::min(r.w, r.h), kSmallestControl - 0.5f)
                        << where << ": control " << o.Path() << " is " << std::min(r.w, r.h) << " units across";
                }
            });
        }
    }
}

// The topic panel of each main menu and of the unit screen (on every display)
// with all eight rows shown, every unit's names, and the widest figures line a
// topic of the shipped bank can give (28 questions, all right, a best of
// 100 %): the rows stay below the hint, apart, on the display, at least 126
// units tall, with the Test tag and the bar inside their row. On every screen
// the rows and the unit buttons (at least 126 units tall) reach down to the
// banner's strip, not past it.
TEST(Scenes, TopicPanelRowsFitInEveryDisplayAtEveryTextSize) {
    ovelta::RegisterAppComponents();
    for (TextSize textSize : kTextSizes) {
        const AtTextSize at(textSize);
        const std::string widest = TopicProgressRows::Line({.questions = 28, .seen = 28, .right = 28, .best = 100});
        std::vector<std::pair<std::string, Display>> screens;
        for (int variant = 1; variant <= 5; ++variant)
            screens.push_back({"HazirlikScene" + std::to_string(variant), kDisplays[variant - 1]});
        for (const Display& d : kDisplays) screens.push_back({"UniteScene", d});
        for (const auto& [scene, d] : screens) {
            const std::string where = scene + " " + std::to_string(d.w) + "x" + std::to_string(d.h) + " (" + at.name() + ")";
            HeadlessHost host({.width = d.w, .height = d.h});
            Prefs().SetInt("firstTime", 1);
            host.Load(scene);
            const float scale = Engine::Get().CanvasScale(Engine::Get().roots().front()->scene());
            const RectF banner = ads::NetworkOverlay::BannerRect(d.w, d.h, ads::AdPosition::Bottom, ads::AdSize::SmartBanner);
            // Reaches down to the banner's strip: ends above it, by no more than a row's gap and margin.
            auto reachesBanner = [&](const RectF& last, const std::string& what) {
                EXPECT_LE(last.y + last.h, banner.y + 0.5f) << where << ": " << what << " runs under the banner";
                EXPECT_GE(last.y + last.h, banner.y - 48 * scale) << where << ": " << what << " leaves the bottom empty";
            };
            for (int u = 0; u < 10; ++u)
                EXPECT_GE(Engine::Get().PixelRect(host.Resolve("LoadUniteler.uniteButtons[" + std::to_string(u) + "]")).h,
                          kSmallestControl * scale - 0.5f)
                    << where << ": unit button " << u + 1 << " is below the smallest control";
            reachesBanner(Engine::Get().PixelRect(host.Resolve("LoadUniteler.uniteButtons[9]")), "the unit list");
            for (int unit = 1; unit <= 10; ++unit) {
                host.Call("LoadUniteler.LoadKonu", std::to_string(unit));
                std::vector<RectF> rows;
                for (int k = 0; k < 8; ++k) {
                    GameObject& row = host.Resolve("LoadUniteler.konuButtons[" + std::to_string(k) + "]");
                    row.SetActive(true);
                    for (const char* part : {"TestTag", "Bar", "Label", "Progress"})
                        ASSERT_NE(row.Find(part), nullptr) << where << ": row " << k + 1 << " has no " << part;
                    row.Find("Progress")->GetComponent<Text>()->text = widest;
                    rows.push_back(Engine::Get().PixelRect(row));
                    EXPECT_GE(rows.back().h, kSmallestControl * scale - 0.5f) << where << ": row " << k + 1 << " is below the smallest control";
                    for (const char* inside : {"TestTag", "Bar", "Label", "Progress"}) {
                        const RectF r = Engine::Get().PixelRect(*row.Find(inside));
                        EXPECT_TRUE(r.x >= rows.back().x && r.y >= rows.back().y - 0.5f &&
                                    r.x + r.w <= rows.back().x + rows.back().w + 0.5f &&
                                    r.y + r.h <= rows.back().y + rows.back().h + 0.5f)
                            << where << ": " << inside << " of row " << k + 1 << " leaves its row";
                    }
                }
                host.Frames(1);
                checkLayout(where + " unit " + std::to_string(unit), d, *host.renderer(), &host.Resolve("LoadGiris.konuPanel"));
                GameObject& hint = host.Resolve("LoadGiris.konuPanel/Hint");
                if (hint.activeInHierarchy()) {
                    const RectF h = Engine::Get().PixelRect(hint);
                    EXPECT_GE(rows.front().y + 0.5f, h.y + h.h) << where << ": the first row covers the hint";
                }
                if (unit == 1) {
                    // A list longer than its view ends at the view's end.
                    const GameObject* view = scrollViewOf(host.Resolve("LoadUniteler.konuButtons[7]"));
                    const RectF viewRect = view ? Engine::Get().PixelRect(*view) : rows.back();
                    reachesBanner(rows.back().y + rows.back().h > viewRect.y + viewRect.h ? viewRect : rows.back(),
                                  "the topic rows");
                }
            }
        }
    }
}
