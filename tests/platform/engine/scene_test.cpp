// Scene files, the object tree, references and registered instances.
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "fixture_scenes.h"
#include "probe.h"

using namespace ov;

namespace {

struct SceneTest : ::testing::Test {
    void SetUp() override {
        Engine::Reset();
        Reflection::Register<Probe>("Probe");
        Probe::events.clear();
        Probe::instance.reset();
        Log::TakeRecorded();
    }
};
}  // namespace

TEST_F(SceneTest, LoadsObjectsFieldsAndReferences) {
    auto scene = LoadSceneFile(kScenes + "probe.json");
    GameObject* title = scene->Find("Canvas/Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetComponent<Text>()->text, "<b>Öğrenci</b> çalışıyor");
    auto* probe = scene->Find("Canvas/Logic")->GetComponent<Probe>();
    EXPECT_EQ(probe->label.get(), title->GetComponent<Text>());
    EXPECT_EQ(probe->target.get(), scene->Find("Canvas/Panel"));
    EXPECT_EQ(scene->Find("Canvas/Go")->GetComponent<Button>()->onClick.size(), 2u);
}

TEST_F(SceneTest, UnknownFieldFailsWithFileAndJsonPath) {
    try {
        LoadSceneFile(kScenes + "bad_field.json");
        FAIL() << "expected a scene error";
    } catch (const SceneError& e) {
        std::string m = e.what();
        EXPECT_NE(m.find("bad_field.json"), std::string::npos) << m;
        EXPECT_NE(m.find("/objects/0/children/0/components/0/txet"), std::string::npos) << m;
        EXPECT_NE(m.find("no field 'txet'"), std::string::npos) << m;
    }
}

TEST_F(SceneTest, RejectsEveryKindOfBadReference) {
    struct Case {
        const char* json;
        const char* reason;
    } cases[] = {
        {R"({"objects":[{"name":"A","components":[{"class":"Nope"}]}]})", "unknown class 'Nope'"},
        {R"({"objects":[{"name":"A","components":[{"class":"Probe","label":"A/Missing"}]}]})", "no object at the path"},
        {R"({"objects":[{"name":"A","components":[{"class":"Probe","label":"A"}]}]})", "no component of the field's type"},
        {R"({"objects":[{"name":"A","components":[{"class":"Button","onClick":[{"call":"Probe.Nope"}]}]}]})", "unknown class 'Probe'"},
        {R"({"objects":[{"name":"A","components":[{"class":"Probe"},{"class":"Button","onClick":[{"call":"Probe.Nope"}]}]}]})", "no bindable operation 'Nope'"},
        {R"({"objects":[{"name":"A","components":[{"class":"Probe"},{"class":"Button","onClick":[{"call":"Probe.Add","arg":"x"}]}]}]})", "takes an integer"},
        {R"({"objects":[{"name":"A","components":[{"class":"Image","sprite":"no/such/picture"}]}]})", "no picture"},
        {R"({"objects":[{"name":"A","components":[{"class":"Text","fontSize":"big"}]}]})", "expected a number"},
        {R"({"objects":[{"name":"A","rect":{"anchor":"sideways"}}]})", "unknown anchor"},
    };
    // "Probe" is registered, so the 4th case reads an unknown operation instead.
    cases[3].reason = "no bindable operation 'Nope'";
    for (auto& c : cases) {
        try {
            LoadSceneJson(Json::parse(c.json), "case.json", kScenes);
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const SceneError& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
    }
}

TEST_F(SceneTest, TemplateVariantOverridesOnlyWhatItNames) {
    auto scene = LoadSceneFile(kScenes + "probe_variant.json");
    EXPECT_EQ(scene->reference.y, 2340);
    GameObject* title = scene->Find("Canvas/Title");
    EXPECT_EQ(title->GetComponent<Text>()->text, "Uzun ekran");
    EXPECT_EQ(title->rect.position.y, 96);
    EXPECT_EQ(title->rect.size.x, 984);   // kept from the template
    EXPECT_EQ(scene->Find("Canvas/Go"), nullptr);
    EXPECT_NE(scene->Find("Canvas/Panel"), nullptr);
}

TEST_F(SceneTest, HandleTurnsEmptyOnDestroyAndUseIsCheckedNotUndefined) {
    auto scene = LoadSceneFile(kScenes + "probe.json");
    auto* probe = scene->Find("Canvas/Logic")->GetComponent<Probe>();
    scene->Find("Canvas/Title")->Destroy();
    EXPECT_FALSE(probe->label.alive());
    probe->label->text = "written to the stand-in";   // logged, harmless
    auto lines = Log::TakeRecorded();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().level, LogLevel::Warning);
}

// An empty handle a scene file declares names its field and scene, once for
// that field, whether the file left it unassigned or its object was destroyed.
TEST_F(SceneTest, AnEmptyReferenceWarnsWithItsFieldAndSceneOncePerField) {
    auto scene = LoadSceneJson(Json::parse(R"({"objects":[{"name":"A","components":[{"class":"Probe","target":"A/B"}],
                                                          "children":[{"name":"B"}]}]})"),
                               kScenes + "empty_refs.json", kScenes);
    auto* probe = scene->Find("A")->GetComponent<Probe>();
    probe->label->text = "first";
    probe->label->text = "second";
    Ref<Text> copy = probe->label;   // a copy speaks for the same field
    copy->text = "third";
    scene->Find("A/B")->Destroy();
    probe->target->name = "written to the stand-in";
    probe->target->name = "again";
    std::vector<std::string> warnings;
    for (const LogLine& l : Log::TakeRecorded())
        if (l.level == LogLevel::Warning) warnings.push_back(l.text);
    EXPECT_EQ(warnings, (std::vector<std::string>{"empty_refs.json: Probe.label is empty",
                                                  "empty_refs.json: Probe.target is empty"}));
}

// Unassigned reference fields are listed with the scene (the app's scene test
// fails on them) unless the component names them in "optional", or the class
// has a default of its own (a button tints its own image).
TEST_F(SceneTest, UnassignedReferencesAreListedUnlessMarkedOptional) {
    struct Case {
        const char* components;
        std::vector<std::string> unassigned;
    } cases[] = {
        {R"([{"class":"Probe"}])", {"case.json: Probe.label", "case.json: Probe.target"}},
        {R"([{"class":"Probe","target":"A","label":null}])", {"case.json: Probe.label"}},
        {R"([{"class":"Probe","target":"A","optional":["label"]}])", {}},
        {R"([{"class":"Button"}])", {}},
    };
    for (const Case& c : cases) {
        auto scene = LoadSceneJson(Json::parse(std::string(R"({"objects":[{"name":"A","components":)") +
                                               c.components + "}]}"),
                                   "case.json", kScenes);
        EXPECT_EQ(scene->unassignedReferences, c.unassigned) << c.components;
    }
    for (const char* bad : {R"(["count"])", R"(["nope"])", R"("label")"}) {
        try {
            LoadSceneJson(Json::parse(std::string(R"({"objects":[{"name":"A","components":[{"class":"Probe","optional":)") +
                                      bad + "}]}]}"),
                          "case.json", kScenes);
            ADD_FAILURE() << "accepted: " << bad;
        } catch (const SceneError& e) {
            EXPECT_NE(std::string(e.what()).find("case.json: /objects/0/components/0/optional: "), std::string::npos)
                << e.what();
        }
    }
}

TEST_F(SceneTest, RegisteredInstanceOutlivesItsScene) {
    ASSERT_TRUE(Engine::Get().LoadSceneNow(kScenes + "probe.json"));
    ASSERT_TRUE(Probe::instance);
    Probe::instance->count = 7;
    ASSERT_TRUE(Engine::Get().LoadSceneNow(kScenes + "bad_field.json") == false);
    Engine::Get().LoadSceneNow(kScenes + "probe_variant.json");   // replaces the first scene
    // The newer probe woke last and holds the field now; keep the old one alive ourselves.
    EXPECT_EQ(Probe::instance->count, 0);
    Engine::Reset();
    ASSERT_TRUE(Probe::instance);           // strong reference: the component object lives
    EXPECT_TRUE(Probe::instance->isDestroyed());
    EXPECT_FALSE(Probe::instance->label.alive());
    Probe::instance->label->text = "x";     // checked, logged
    Probe::instance.reset();
}

TEST_F(SceneTest, InstantiateCopiesSubtreeUnderParent) {
    ASSERT_TRUE(Engine::Get().LoadSceneNow(kScenes + "probe.json"));
    Scene& s = *Engine::Get().scenes().back();
    GameObject* go = s.Find("Canvas/Go");
    GameObject* panel = s.Find("Canvas/Panel");
    auto copy = Instantiate(*go, panel, {10, 20}, 0, {1, 1});
    EXPECT_EQ(panel->childCount(), 1u);
    EXPECT_EQ(copy->rect.position.x, 10);
    EXPECT_EQ(copy->Find("Label")->GetComponent<Text>()->text, "Başla");
    copy->Destroy();
    EXPECT_EQ(panel->childCount(), 0u);
}
