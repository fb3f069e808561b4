// The app's words on every screen: no label of any scene file, shown or not,
// uses a word the terms table retired, and the words the code writes come from
// that table.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "ads/ad_state_label.h"
#include "app/components.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"
#include "platform/host/headless_host.h"
#include "words/terms.h"

namespace fs = std::filesystem;
using namespace ov;

TEST(Terms, NoScreenUsesARetiredWord) {
    ovelta::RegisterAppComponents();
    HeadlessHost host({.draw = false});
    size_t labels = 0;
    for (auto& e : fs::directory_iterator(Resources::ScenesFolder())) {
        if (!e.is_regular_file() || e.path().extension() != ".json") continue;
        const std::string name = e.path().stem().string();
        std::unique_ptr<Scene> scene = LoadSceneFile(name);
        std::function<void(GameObject&)> walk = [&](GameObject& o) {
            if (const Text* t = o.GetComponent<Text>()) {
                ++labels;
                for (const auto& r : ovelta::words::kRetired)
                    EXPECT_NE(t->text, r.retired) << name << ": " << o.Path() << " says \"" << r.retired
                                                  << "\"; the app's word is \"" << r.term << "\"";
            }
            for (auto& ch : o.children()) walk(*ch);
        };
        for (auto& root : scene->roots) walk(*root);
    }
    EXPECT_GT(labels, 100u) << "the walk reached the screens' labels";
}

TEST(Terms, TheCodesNoticesAreTheTablesWords) {
    EXPECT_EQ(AdStateLabel::TextFor(AdStage::Loaded), ovelta::words::kAdReady);
    EXPECT_EQ(AdStateLabel::TextFor(AdStage::Loading), ovelta::words::kAdLoading);
    for (AdStage s : {AdStage::None, AdStage::Failed, AdStage::Used})
        EXPECT_EQ(AdStateLabel::TextFor(s), ovelta::words::kAdNone);
}
