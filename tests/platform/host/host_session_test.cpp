// The host session every host runs in: what it sets up, in the data folder it
// was given or a temporary one, and that its end undoes all of it (the next
// session, or a host that failed to start, finds nothing of it left).
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/engine/application.h"
#include "platform/engine/config.h"
#include "platform/engine/log.h"
#include "platform/engine/preferences.h"
#include "platform/engine/resources.h"
#include "platform/host/host_session.h"
#include "read_file.h"

namespace fs = std::filesystem;
using namespace ov;

namespace {
struct ScratchFolder {
    fs::path path = fs::temp_directory_path() / ("ovelta-session-" + std::to_string(::getpid()));
    ScratchFolder() { fs::remove_all(path); }
    ~ScratchFolder() { fs::remove_all(path); }
};
void sdlLogOutput(SDL_LogOutputFunction& fn, void*& data) { SDL_LogGetOutputFunction(&fn, &data); }
}  // namespace

TEST(HostSession, SetsUpInItsDataFolderAndItsEndUndoesEverything) {
    ScratchFolder scratch;
    const fs::path data = scratch.path / "data";   // made by the session
    SDL_LogOutputFunction sdlBefore = nullptr;
    void* sdlDataBefore = nullptr;
    sdlLogOutput(sdlBefore, sdlDataBefore);
    Config::Set("left.over", "from before");
    Application::Quit();
    std::vector<std::string> opened;
    {
        HostSession session({.platform = "desktop",
                             .dataDir = data.string(),
                             .urlOpener = [&opened](const std::string& url) {
                                 opened.push_back(url);
                                 return true;
                             }});
        EXPECT_EQ(session.dataDir(), data.string());
        EXPECT_TRUE(fs::is_directory(data));
        EXPECT_EQ(Application::PlatformName(), "desktop");
        EXPECT_EQ(Application::PersistentDataPath(), data.string());
        EXPECT_FALSE(Application::IsQuitting());
        EXPECT_FALSE(Config::Has("left.over"));
        EXPECT_TRUE(Config::Has("mail.support"));
        EXPECT_EQ(Prefs().Path(), (data / HostSession::kPrefsFile).string());
        Application::OpenURL("https://example.org/");
        EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/"});
        Application::TakeOpenedUrls();
        Log::Info("session line");
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "sdl line");
    }
    const std::string log = readFile(data / HostSession::kLogFile);
    EXPECT_NE(log.find("info: session line"), std::string::npos) << log;
    EXPECT_NE(log.find("warning: sdl line"), std::string::npos) << log;

    Log::Info("after the session");
    EXPECT_EQ(readFile(data / HostSession::kLogFile), log);   // the log file is closed
    EXPECT_EQ(Prefs().Path(), ":memory:");
    EXPECT_FALSE(Config::Has("mail.support"));
    Application::OpenURL("https://example.org/after");
    EXPECT_EQ(opened.size(), 1u);   // links are recorded again
    EXPECT_EQ(Application::TakeOpenedUrls(), std::vector<std::string>{"https://example.org/after"});
    SDL_LogOutputFunction sdlAfter = nullptr;
    void* sdlDataAfter = nullptr;
    sdlLogOutput(sdlAfter, sdlDataAfter);
    EXPECT_EQ(sdlAfter, sdlBefore);
    EXPECT_EQ(sdlDataAfter, sdlDataBefore);
    EXPECT_TRUE(fs::exists(data / HostSession::kPrefsFile));   // a given folder is kept
}

TEST(HostSession, WithoutAFolderUsesATemporaryOneAndRemovesIt) {
    std::string data;
    {
        HostSession session({.platform = "headless"});
        data = session.dataDir();
        EXPECT_TRUE(fs::exists(fs::path(data) / HostSession::kLogFile));
        EXPECT_EQ(Application::TemporaryCachePath(), data + "/cache");
    }
    EXPECT_FALSE(fs::exists(data));
}

// The web host keeps its log (and cache) in memory, off the stored data folder.
TEST(HostSession, KeepsTheLogAndCacheWhereTheHostNamesThemAndRestoresTheAssetFolder) {
    ScratchFolder scratch;
    const std::string assetsBefore = Resources::AssetRoot();
    const fs::path assets = scratch.path / "assets";
    fs::create_directories(assets / "config");
    std::ofstream(assets / "config" / "only.json") << R"({"only": {"here": "yes"}})";
    {
        HostSession session({.platform = "web",
                             .dataDir = (scratch.path / "data").string(),
                             .cacheDir = (scratch.path / "memory").string(),
                             .logDir = (scratch.path / "memory").string(),
                             .assetsDir = assets.string()});
        Log::Info("kept in memory");
        EXPECT_EQ(Resources::AssetRoot(), assets.string());
        EXPECT_EQ(Config::Get("only.here"), "yes");
        EXPECT_EQ(Application::TemporaryCachePath(), (scratch.path / "memory").string());
    }
    EXPECT_NE(readFile(scratch.path / "memory" / HostSession::kLogFile).find("kept in memory"), std::string::npos);
    EXPECT_FALSE(fs::exists(scratch.path / "data" / HostSession::kLogFile));
    EXPECT_EQ(Resources::AssetRoot(), assetsBefore);
}
