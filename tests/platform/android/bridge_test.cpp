// The Android bridge stand-in: launch intents, desktop programs started from
// apps.json without a shell, and the failures a launcher tells apart.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "platform/android/activity.h"
#include "platform/android/desktop_apps.h"
#include "platform/android/exceptions.h"
#include "platform/engine/program_spawn.h"
#include "platform/android/testing.h"
#include "platform/engine/log.h"

namespace fs = std::filesystem;
using namespace ov::android;
using namespace std::chrono_literals;

namespace {

class AndroidBridge : public ::testing::Test {
protected:
    void SetUp() override {
        ov::Log::SetEcho(false);
        ov::android::testing::Reset();
        ov::Log::TakeRecorded();
        dir_ = fs::temp_directory_path() / ("ov_android_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        ov::android::testing::Reset();
        fs::remove_all(dir_);
    }

    std::string WriteApps(const std::string& json) {
        const auto path = (dir_ / "apps.json").string();
        std::ofstream(path) << json;
        return path;
    }

    static Intent LaunchIntent(const std::string& package) {
        return currentActivity().getPackageManager().getLaunchIntentForPackage(package);
    }

    static std::string Warnings() {
        std::string out;
        for (const auto& line : ov::Log::TakeRecorded()) {
            if (line.level == ov::LogLevel::Warning) out += line.text + "\n";
        }
        return out;
    }

    fs::path dir_;
};

TEST_F(AndroidBridge, NoPackageIsInstalledOnTheDesktop) {
    for (const char* package : {"com.tarnwick.brisel", "com.tarnwick.cundra", "com.tarnwick.gorrow", ""}) {
        SCOPED_TRACE(package);
        const Intent intent = LaunchIntent(package);
        EXPECT_TRUE(intent.IsNull());
        try {
            currentActivity().startActivity(intent);
            FAIL() << "startActivity accepted a null intent";
        } catch (const NullObjectException& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("startActivity: the intent is null"), std::string::npos) << message;
            EXPECT_NE(message.find(std::string("\"") + package + "\": it is not installed"), std::string::npos)
                << message;
        }
    }
    EXPECT_TRUE(TakeStartedActivities().empty());
}

TEST_F(AndroidBridge, FakeInstalledPackageStartsAndIsRecorded) {
    ov::android::testing::InstallFake("com.tarnwick.cundra");
    const Intent intent = LaunchIntent("com.tarnwick.cundra");
    ASSERT_FALSE(intent.IsNull());
    EXPECT_EQ(intent.getPackage(), "com.tarnwick.cundra");
    currentActivity().startActivity(intent);
    const auto started = TakeStartedActivities();
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].package, "com.tarnwick.cundra");
    EXPECT_EQ(started[0].pid, 0);
    EXPECT_TRUE(LaunchIntent("com.tarnwick.brisel").IsNull());   // only the faked one
}

TEST_F(AndroidBridge, MappedProgramIsSpawnedWithItsArgvAndNoShell) {
    // A shell would split the name at the blank and run the command substitution.
    const std::string odd = (dir_ / "a b;$(touch injected)").string();
    ASSERT_TRUE(LoadDesktopApps(WriteApps(
        R"({"com.tarnwick.brisel": ["/bin/true"], "com.tarnwick.dosmer": ["/usr/bin/touch", ")" + odd + R"("]})")));

    currentActivity().startActivity(LaunchIntent("com.tarnwick.brisel"));
    currentActivity().startActivity(LaunchIntent("com.tarnwick.dosmer"));
    const auto started = TakeStartedActivities();
    ASSERT_EQ(started.size(), 2u);
    EXPECT_EQ(started[0].program, (std::vector<std::string>{"/bin/true"}));
    EXPECT_EQ(started[1].program, (std::vector<std::string>{"/usr/bin/touch", odd}));
    for (const auto& s : started) {
        ASSERT_GT(s.pid, 0);
        EXPECT_EQ(ov::WaitForProgramExit(s.pid, 10s), 0) << s.package;
    }
    EXPECT_TRUE(fs::exists(odd));
    EXPECT_FALSE(fs::exists(dir_ / "injected"));
    EXPECT_FALSE(fs::exists("injected"));
}

TEST_F(AndroidBridge, MissingProgramFailsAsActivityNotFound) {
    const std::string missing = (dir_ / "no-such-program").string();
    MapDesktopApp("com.tarnwick.elvane", {missing, "--flag"});
    const Intent intent = LaunchIntent("com.tarnwick.elvane");
    ASSERT_FALSE(intent.IsNull());   // the mapping exists; only starting it fails
    try {
        currentActivity().startActivity(intent);
        FAIL() << "a missing program was reported as started";
    } catch (const ActivityNotFoundException& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("no activity found for package \"com.tarnwick.elvane\""), std::string::npos)
            << message;
        EXPECT_NE(message.find("cannot start " + missing + ": No such file or directory"), std::string::npos)
            << message;
    }
    EXPECT_TRUE(TakeStartedActivities().empty());
}

TEST_F(AndroidBridge, FailuresBeforeTheLaunchAreTheirOwnKinds) {
    ov::android::testing::SetActivityPresent(false);
    EXPECT_TRUE(currentActivity().IsNull());
    EXPECT_THROW(currentActivity().getPackageManager(), NullObjectException);
    EXPECT_THROW(currentActivity().startActivity(Intent{}), NullObjectException);

    ov::android::testing::SetActivityPresent(true);
    ov::android::testing::SetPackageManagerFault(ov::android::testing::PackageManagerFault::Empty);
    const PackageManager empty = currentActivity().getPackageManager();
    EXPECT_TRUE(empty.IsNull());
    try {
        empty.getLaunchIntentForPackage("com.tarnwick.fennit");
        FAIL() << "a null package manager answered";
    } catch (const NullObjectException& e) {
        EXPECT_NE(std::string(e.what()).find("the package manager is null"), std::string::npos) << e.what();
    }

    ov::android::testing::SetPackageManagerFault(ov::android::testing::PackageManagerFault::Throws);
    try {
        currentActivity().getPackageManager();
        FAIL() << "the failing request answered";
    } catch (const NullObjectException&) {
        FAIL() << "a failed request is not a null object";
    } catch (const AndroidException& e) {
        EXPECT_NE(std::string(e.what()).find("getPackageManager"), std::string::npos) << e.what();
    }
}

TEST_F(AndroidBridge, AppsFileEntriesAreCheckedOneByOne) {
    // A missing file maps nothing and is not an error.
    EXPECT_TRUE(LoadDesktopApps((dir_ / "absent.json").string()));
    EXPECT_TRUE(Warnings().empty());

    const std::string path = WriteApps(R"({
        "com.tarnwick.brisel": ["/bin/true"],
        "com.tarnwick.cundra": "/bin/true",
        "com.tarnwick.dosmer": [],
        "com.tarnwick.elvane": ["/bin/true", 3],
        "com.tarnwick.fennit": [""]
    })");
    EXPECT_TRUE(LoadDesktopApps(path));
    EXPECT_FALSE(LaunchIntent("com.tarnwick.brisel").IsNull());
    for (const char* bad : {"com.tarnwick.cundra", "com.tarnwick.dosmer", "com.tarnwick.elvane", "com.tarnwick.fennit"}) {
        EXPECT_TRUE(LaunchIntent(bad).IsNull()) << bad;
    }
    const std::string warnings = Warnings();
    for (const char* bad : {"/com.tarnwick.cundra:", "/com.tarnwick.dosmer:", "/com.tarnwick.elvane:", "/com.tarnwick.fennit:"}) {
        EXPECT_NE(warnings.find(path + ": at " + bad), std::string::npos) << bad << "\n" << warnings;
    }

    // A malformed file replaces the table with nothing and says where it broke.
    EXPECT_FALSE(LoadDesktopApps(WriteApps(R"({"com.tarnwick.brisel": ["/bin/true"],)")));
    EXPECT_TRUE(LaunchIntent("com.tarnwick.brisel").IsNull());
    EXPECT_NE(Warnings().find(path + ": "), std::string::npos);
    EXPECT_FALSE(LoadDesktopApps(WriteApps(R"(["/bin/true"])")));
    EXPECT_NE(Warnings().find("the top level must be an object"), std::string::npos);
}

TEST_F(AndroidBridge, ProgramExitStatusIsKept) {
    std::string reason;
    const pid_t failing = ov::SpawnProgram({"/bin/false"}, reason);
    ASSERT_GT(failing, 0) << reason;
    EXPECT_EQ(ov::WaitForProgramExit(failing, 10s), 1);
    EXPECT_NE(Warnings().find("/bin/false (pid " + std::to_string(failing) + ") ended with status 1"),
              std::string::npos);
    EXPECT_EQ(ov::SpawnProgram({}, reason), 0);
    EXPECT_EQ(reason, "the program is empty");
}

}  // namespace
