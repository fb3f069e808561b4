// Launching the maker's other apps: the bridge's outcomes, the store-page
// fallback, and the loading panel that stays up for 3 real seconds.
#include <chrono>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "navigation_fixture.h"
#include "platform/android/activity.h"
#include "platform/engine/program_spawn.h"
#include "platform/toast/toast.h"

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

// The desktop program map is read from the data folder when the app starts: a
// mapped sibling app starts its program; a broken map is one warning at start
// and every app falls back to its store page.
TEST_F(NavigationTest, TheDesktopProgramMapInTheDataFolderIsReadAtStart) {
    struct Case {
        const char* map;
        bool started;
        size_t startWarnings;
    };
    const Case cases[] = {
        {R"({"com.tarnwick.cundra": ["/bin/true"]})", true, 0},
        {R"({"com.tarnwick.cundra": ["/bin/true"],)", false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.map);
        const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("ovelta-apps-map-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "apps.json") << c.map;
        host.reset();
        ov::android::testing::Reset();
        ov::Log::TakeRecorded();
        ov::HostOptions options;
        options.draw = false;
        options.bankDir = kFixtureBank;
        options.dataDir = dir.string();
        host = std::make_unique<ov::HeadlessHost>(options);
        size_t warnings = 0;
        for (auto& line : ov::Log::TakeRecorded())
            if (line.level == ov::LogLevel::Warning && line.text.find("apps.json") != std::string::npos) ++warnings;
        EXPECT_EQ(warnings, c.startWarnings);
        ov::Prefs().SetInt("firstTime", 1);
        host->Load("HazirlikScene1");
        Drain();
        host->Call("LoadGiris.launchApp", "2");
        auto started = ov::android::TakeStartedActivities();
        ASSERT_EQ(started.size(), c.started ? 1u : 0u);
        if (c.started) {
            EXPECT_EQ(started[0].program, std::vector<std::string>{"/bin/true"});
            EXPECT_EQ(ov::WaitForProgramExit(started[0].pid, std::chrono::seconds(10)), 0);
            EXPECT_TRUE(ov::Application::TakeOpenedUrls().empty());
        } else {
            EXPECT_EQ(ov::Application::TakeOpenedUrls(), std::vector<std::string>{kStorePage + "com.tarnwick.cundra"});
        }
        host.reset();
        std::filesystem::remove_all(dir);
    }
}

// With no program to open a link (no browser, no mail app, no store) the user
// is told so by the toast, whichever control opened it.
TEST_F(NavigationTest, ALinkThatCannotOpenTellsTheUser) {
    const char* ops[] = {"LoadGiris.OpenPrivacy", "LoadGiris.OpenWebsite", "LoadGiris.OpenMarket",
                         "Paylasim.RateMyApp"};
    for (const char* op : ops) {
        SCOPED_TRACE(op);
        ov::HeadlessHost& h = Menu();
        ov::Application::SetUrlOpener([](const std::string&) { return false; });
        h.Call(op, std::nullopt);
        h.Frames(1);
        ASSERT_NE(ov::Toast::instance, nullptr);
        EXPECT_TRUE(ov::Toast::instance->Showing());
        EXPECT_EQ(ov::Toast::instance->text(), "Bağlantı açılamadı.");
        ov::Application::SetUrlOpener(nullptr);
    }
    ov::HeadlessHost& h = Menu();   // a link that opens says nothing
    h.Call("LoadGiris.OpenWebsite", std::nullopt);
    h.Frames(1);
    EXPECT_FALSE(ov::Toast::instance && ov::Toast::instance->Showing());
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
