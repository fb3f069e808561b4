// Launching the maker's other apps: the bridge's outcomes, the store-page
// fallback, and the loading panel that stays up for 3 real seconds.
#include "navigation_fixture.h"
#include "platform/android/activity.h"

using namespace navigation_testing;

namespace {
const std::string kStorePage = "https://play.google.com/store/apps/details?id=";
}

TEST_F(NavigationTest, AnAppThatIsNotInstalledOpensItsStorePage) {
    ov::HeadlessHost& h = Menu();
    h.Call("LoadGiris.openMoreApp", std::nullopt);
    h.Tap("LoadGiris.moreAppPanel/Card/App2");
    std::vector<std::string> warnings = Warnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].rfind("Failed to Opeen App: ", 0), 0u) << warnings[0];
    EXPECT_GT(warnings[0].size(), std::string("Failed to Opeen App: ").size());
    EXPECT_EQ(ov::Application::TakeOpenedUrls(), std::vector<std::string>{kStorePage + "com.tarnwick.cundra"});
    EXPECT_TRUE(h.Shown("LoadGiris.loadingPanel"));
    h.Wait(2.9);
    EXPECT_TRUE(h.Shown("LoadGiris.loadingPanel"));
    h.Wait(0.15);
    EXPECT_FALSE(h.Shown("LoadGiris.loadingPanel"));
}

TEST_F(NavigationTest, AnInstalledAppStartsAndTheLoadingPanelStillStaysThreeSeconds) {
    ov::HeadlessHost& h = Menu();
    ov::android::TakeStartedActivities();
    ov::android::testing::InstallFake("com.tarnwick.cundra");
    h.Call("LoadGiris.launchApp", "2");
    auto started = ov::android::TakeStartedActivities();
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].package, "com.tarnwick.cundra");
    EXPECT_TRUE(Warnings().empty());
    EXPECT_TRUE(ov::Application::TakeOpenedUrls().empty());
    h.Wait(2.9);
    EXPECT_TRUE(h.Shown("LoadGiris.loadingPanel"));
    h.Wait(0.15);
    EXPECT_FALSE(h.Shown("LoadGiris.loadingPanel"));
}

TEST_F(NavigationTest, ModesOutsideOneToSixOpenTheStorePageWithAnEmptyId) {
    for (const char* mode : {"0", "7", "-1"}) {
        ov::HeadlessHost& h = Menu();
        h.Call("LoadGiris.launchApp", mode);
        EXPECT_EQ(Warnings().size(), 1u) << mode;
        EXPECT_EQ(ov::Application::TakeOpenedUrls(), std::vector<std::string>{kStorePage}) << mode;
    }
}

TEST_F(NavigationTest, EveryModeNamesItsSiblingPackage) {
    const char* packages[] = {"com.tarnwick.brisel", "com.tarnwick.cundra", "com.tarnwick.dosmer",
                              "com.tarnwick.elvane", "com.tarnwick.fennit", "com.tarnwick.gorrow"};
    ov::HeadlessHost& h = Menu();
    h.Call("LoadGiris.openMoreApp", std::nullopt);
    for (int mode = 1; mode <= 6; ++mode) {
        h.Tap("LoadGiris.moreAppPanel/Card/App" + std::to_string(mode));
        EXPECT_EQ(ov::Application::TakeOpenedUrls(), std::vector<std::string>{kStorePage + packages[mode - 1]});
        h.Wait(3.1);
    }
}

// A failure before the launch (no activity, or no package manager answer) is
// silent; an empty package manager fails the launch itself.
TEST_F(NavigationTest, FailuresBeforeTheLaunchAreSilent) {
    using ov::android::testing::PackageManagerFault;
    struct Case { bool activity; PackageManagerFault fault; bool storePage; };
    const Case cases[] = {{false, PackageManagerFault::None, false},
                          {true, PackageManagerFault::Throws, false},
                          {true, PackageManagerFault::Empty, true}};
    for (const Case& c : cases) {
        ov::HeadlessHost& h = Menu();
        ov::android::testing::SetActivityPresent(c.activity);
        ov::android::testing::SetPackageManagerFault(c.fault);
        h.Call("LoadGiris.launchApp", "3");
        EXPECT_EQ(Warnings().size(), c.storePage ? 1u : 0u);
        EXPECT_EQ(ov::Application::TakeOpenedUrls().size(), c.storePage ? 1u : 0u);
        h.Wait(3.05);
        EXPECT_FALSE(h.Shown("LoadGiris.loadingPanel"));
    }
}
