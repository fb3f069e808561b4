// What the app asks of the system: open a link (never through a shell), quit,
// the temporary cache folder and the data folder. The host installs a backend;
// the default one records links (headless) and the desktop one opens them.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace ov::Application {
    void OpenURL(const std::string& url);
    void Quit();
    bool IsQuitting();
    // The system asks to close the app (the window's close button, Alt+F4, the
    // desktop's quit). The guard the app installs may keep it open to ask the
    // student first (true); without a guard, or when it declines, the app quits.
    void RequestClose();
    void SetCloseGuard(std::function<bool()> guard);
    std::string TemporaryCachePath();   // folder, created on demand
    std::string PersistentDataPath();   // the data folder
    void SetFolders(const std::string& dataDir, const std::string& cacheDir);
    // How links leave the app: the desktop installs a system opener; headless records.
    // An opener returns false when nothing can open the link.
    void SetUrlOpener(std::function<bool(const std::string&)> opener);
    std::vector<std::string> TakeOpenedUrls();   // links opened since the previous call
    // Links nothing could open: refused by the opener at once, or reported later
    // (any thread) when the system's opener ended in failure. The app tells the user.
    void ReportLinkFailed(const std::string& url);
    std::vector<std::string> TakeFailedLinks();   // failures since the previous call
    // Links that failed since the start, never reset: a caller notes it before a
    // link and sees later whether that link (or another) failed since.
    unsigned LinkFailureCount();
    void ResetQuit();
    // Writes a whole file atomically (temp file + rename). False with a log line on failure.
    bool WriteFile(const std::string& path, const std::string& bytes);
    std::string PlatformName();   // "desktop" or "headless"
    void SetPlatformName(const std::string& name);
}
