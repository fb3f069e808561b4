// What the app asks of the system: links, quitting, the data and cache folders,
// atomic whole-file writes and the platform name. Links always land in the record
// (tests and the headless host read it) and then go to the installed opener; with
// none installed they are only recorded.
#include "platform/engine/application.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>

#include <fcntl.h>
#include <unistd.h>

#include "platform/engine/log.h"

namespace ov::Application {

namespace {

struct AppState {
    std::mutex mutex;
    std::function<bool(const std::string&)> opener;
    std::vector<std::string> openedUrls;
    std::vector<std::string> failedLinks;
    unsigned failureCount = 0;
    std::string dataDir;
    std::string cacheDir;
    std::string platformName = "headless";
    std::atomic<bool> quitting{false};
    std::function<bool()> closeGuard;   // main thread only
    std::atomic<unsigned> tempCounter{0};
};

AppState& SharedApp() {
    static AppState state;
    return state;
}

// $XDG_<kind>_HOME/ovelta, else ~/<fallback>/ovelta, else a folder under /tmp.
std::string DefaultFolder(const char* xdgVar, const char* homeRelative) {
    if (const char* xdg = std::getenv(xdgVar); xdg && *xdg) return std::string(xdg) + "/ovelta";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/" + homeRelative + "/ovelta";
    return (std::filesystem::temp_directory_path() / "ovelta").string();
}

bool WriteAll(int fd, const std::string& bytes) {
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

void OpenURL(const std::string& url) {
    std::function<bool(const std::string&)> opener;
    {
        auto& s = SharedApp();
        std::lock_guard lock(s.mutex);
        s.openedUrls.push_back(url);
        opener = s.opener;
    }
    if (opener && !opener(url)) ReportLinkFailed(url);
}

void SetUrlOpener(std::function<bool(const std::string&)> opener) {
    auto& s = SharedApp();
    std::lock_guard lock(s.mutex);
    s.opener = std::move(opener);
}

void ReportLinkFailed(const std::string& url) {
    auto& s = SharedApp();
    std::lock_guard lock(s.mutex);
    s.failedLinks.push_back(url);
    ++s.failureCount;
}

unsigned LinkFailureCount() {
    auto& s = SharedApp();
    std::lock_guard lock(s.mutex);
    return s.failureCount;
}

std::vector<std::string> TakeFailedLinks() {
    auto& s = SharedApp();
    std::lock_guard lock(s.mutex);
    std::vector<std::string> links;
    links.swap(s.failedLinks);
    return links;
}

std::vector<std::string> TakeOpenedUrls() {
    auto& s = SharedApp();
    std::lock_guard lock(s.mutex);
    std::vector<std::string> urls;
    urls.swap(s.openedUrls);
    return urls;
}

void Quit() { SharedApp().quitting = true; }

bool IsQuitting() { return SharedApp().quitting; }

void RequestClose() {
    if (SharedApp().closeGuard && SharedApp().closeGuard()) return;
    Quit();
}

void SetCloseGuard(std::function<bool()> guard) { SharedApp().closeGuard = std::move(guard); }

void ResetQuit() { SharedApp().quitting = false; }

void SetFolders(const std::string& dataDir, const std::string& cacheDir) {
    auto& s = SharedApp();
    std::lock_guard lock(s.mutex);
    s.dataDir = dataDir;
    s.cacheDir = cacheDir;
}

std::string PersistentDataPath() {
    auto& s = SharedApp();
    std::lock_guard lock(s.mutex);
    if (s.dataDir.empty()) s.dataDir = DefaultFolder("XDG_DATA_HOME", ".local/share");
    return s.dataDir;
}

std::string TemporaryCachePath() {
    std::string folder;
    {
        auto& s = SharedApp();
        std::lock_guard lock(s.mutex);
        if (s.cacheDir.empty()) s.cacheDir = DefaultFolder("XDG_CACHE_HOME", ".cache");
        folder = s.cacheDir;
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) Log::Warning("application: cannot create cache folder " + folder + ": " + ec.message());
    return folder;
}

bool WriteFile(const std::string& path, const std::string& bytes) {
    namespace fs = std::filesystem;
    const fs::path target(path);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const std::string temp = path + ".tmp-" + std::to_string(::getpid()) + "-" +
                             std::to_string(SharedApp().tempCounter.fetch_add(1));
    auto fail = [&](const char* step) {
        const std::string reason = std::strerror(errno);
        ::unlink(temp.c_str());
        Log::Warning("application: cannot write " + path + ": " + step + " failed (" + reason + ")");
        return false;
    };

    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return fail("creating the temporary file");
    if (!WriteAll(fd, bytes)) {
        const int saved = errno;
        ::close(fd);
        errno = saved;
        return fail("writing");
    }
    if (::fsync(fd) != 0) {
        const int saved = errno;
        ::close(fd);
        errno = saved;
        return fail("syncing");
    }
    if (::close(fd) != 0) return fail("closing");
    if (::rename(temp.c_str(), path.c_str()) != 0) return fail("renaming into place");
    // Make the rename itself durable.
    if (const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

std::string PlatformName() {
    auto& s = SharedApp();
    std::lock_guard lock(s.mutex);
    return s.platformName;
}

void SetPlatformName(const std::string& name) {
    auto& s = SharedApp();
    std::lock_guard lock(s.mutex);
    s.platformName = name;
}

}  // namespace ov::Application
