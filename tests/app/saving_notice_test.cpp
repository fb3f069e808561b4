// The frame loop's saving notice: while another instance, stopped in the middle
// of a write, holds the preferences file, a finished test's change waits with a
// toast instead of freezing the frame, and is saved at the first frame after
// the file is free.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

#include "app/saving_notice.h"
#include "platform/engine/log.h"
#include "platform/engine/preferences.h"
#include "platform/toast/toast.h"

namespace {

namespace fs = std::filesystem;

TEST(SavingNotice, ShowsWhileChangesWaitAndGoesWhenTheyAreSaved) {
    const fs::path dir = fs::temp_directory_path() / ("ov-saving-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string path = (dir / "prefs.sqlite").string();
    ov::Log::SetEcho(false);
    ov::InstallPrefs(std::make_unique<ov::PreferencesStore>(path));
    ov::Prefs().SetString("istatistik", "r0");
    ov::AttachToast();

    int inside[2];
    ASSERT_EQ(::pipe(inside), 0);
    const pid_t holder = ::fork();
    if (holder == 0) {
        ov::PreferencesStore store(path);
        store.UpdateString("istatistik", [&](const auto& stored) {
            const char byte = 1;
            if (::write(inside[1], &byte, 1) != 1) ::_exit(2);
            ::raise(SIGSTOP);
            return *stored + "*a";
        });
        ::_exit(0);
    }
    char byte;
    ASSERT_EQ(::read(inside[0], &byte, 1), 1);
    int status = 0;
    ASSERT_EQ(::waitpid(holder, &status, WUNTRACED), holder);

    ov::Prefs().UpdateString("istatistik", [](const auto& stored) { return *stored + "*b"; });
    ovelta::SavePendingPreferences();
    ASSERT_NE(ov::Toast::instance, nullptr);
    EXPECT_EQ(ov::Toast::instance->text(), ovelta::kSavingText);

    ::kill(holder, SIGCONT);
    ASSERT_EQ(::waitpid(holder, &status, 0), holder);
    ovelta::SavePendingPreferences();
    EXPECT_FALSE(ov::Prefs().HasPending());
    EXPECT_FALSE(ov::Toast::instance->Showing());
    EXPECT_EQ(ov::Prefs().GetString("istatistik"), "r0*a*b");

    ov::DetachToast();
    ov::InstallPrefs(nullptr);
    ov::Log::SetEcho(true);
    fs::remove_all(dir);
}

}  // namespace
