// ToastManager: one manager across screen loads, the first one, and its notice.
#include "platform/engine/engine.h"
#include "social/toast_manager.h"
#include "social_fixture.h"

namespace social_test {
namespace {

std::vector<ToastManager*> LiveManagers() {
    std::vector<ToastManager*> found;
    std::function<void(ov::GameObject&)> walk = [&](ov::GameObject& o) {
        if (o.isDestroyed()) return;
        if (auto* m = o.GetComponent<ToastManager>()) found.push_back(m);
        for (auto& c : o.children()) walk(*c);
    };
    for (ov::GameObject* root : ov::Engine::Get().roots()) walk(*root);
    return found;
}

using ToastManagerTest = SocialTest;

TEST_F(ToastManagerTest, OpeningAScreenTwiceLeavesOneManagerTheFirst) {
    host->Load(kMenu);
    ASSERT_EQ(LiveManagers().size(), 1u);
    ToastManager* first = LiveManagers()[0];
    EXPECT_EQ(ToastManager::instance.get(), first);
    host->Load(kMenu);
    host->Load(kOther);
    host->Frames(2);
    ASSERT_EQ(LiveManagers().size(), 1u);
    EXPECT_EQ(LiveManagers()[0], first);
    EXPECT_EQ(ToastManager::instance.get(), first);
    EXPECT_TRUE(first->gameObject().survivesLoads());
    // The screen itself does not survive with it.
    EXPECT_EQ(ov::Engine::Get().survivorScene().roots.size(), 1u);
}

TEST_F(ToastManagerTest, ShowToastShowsTheAdNoticeForTwoSecondsAcrossALoad) {
    host->Load(kMenu);
    host->Call("ToastManager.ShowToast", std::nullopt);
    ASSERT_TRUE(ov::Toast::instance);
    EXPECT_EQ(ov::Toast::instance->text(), "Reklam Yükleniyor Lütfen Tekrar Deneyin!");
    host->Wait(0.5);
    ScreenshotIfAsked("toast.png");
    host->Load(kOther);
    host->Wait(1.3);
    EXPECT_TRUE(ov::Toast::instance->Showing());
    host->Wait(0.25);
    EXPECT_FALSE(ov::Toast::instance->Showing());
}

TEST_F(ToastManagerTest, WithoutAToastLayerTheNoticeIsLoggedNotShown) {
    host->Load(kMenu);
    ov::DetachToast();
    host->Call("ToastManager.ShowToast", std::nullopt);
    EXPECT_TRUE(Logged("no toast layer"));
}

}  // namespace
}  // namespace social_test
