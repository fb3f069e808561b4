// What every host (desktop, web, headless) sets up around its window, loop and
// renderer, in one order, and undoes in reverse when the session ends:
//   1. SDL's own log routed into the engine log (so SDL's start-up reaches it)
//   2. the application: a fresh quit flag and link records, the platform name,
//      how links leave the app
//   3. the data folder (made when missing; a fresh temporary one, removed at
//      the end, when none is given) and the cache folder
//   4. the log file, in the data folder unless the host names another
//   5. the asset and bank folders
//   6. the build's values (assets/config), cleared first
//   7. the preferences store in the data folder
#pragma once
#include <functional>
#include <memory>
#include <string>

namespace ov {

class SdlLogRoute;

struct HostSessionOptions {
    std::string platform;     // Application::PlatformName: "desktop", "web", "headless"
    std::string dataDir;      // empty: a fresh temporary folder, removed at the end
    std::string cacheDir;     // empty: <data folder>/cache
    std::string logDir;       // empty: the data folder
    std::string assetsDir;    // empty: the asset folder as it is
    std::string bankDir;      // empty: the assets' own bank
    // How links leave the app; none: they are recorded (Application::TakeOpenedUrls).
    std::function<bool(const std::string&)> urlOpener;
};

class HostSession {
public:
    // Throws std::runtime_error when no temporary data folder can be made; a data
    // folder that cannot be made is a warning (preferences and log then keep to
    // memory, as their stores do on any write failure).
    explicit HostSession(HostSessionOptions options);
    ~HostSession();
    HostSession(const HostSession&) = delete;
    HostSession& operator=(const HostSession&) = delete;

    const std::string& dataDir() const { return dataDir_; }
    static constexpr const char* kLogFile = "ovelta.log";
    static constexpr const char* kPrefsFile = "prefs.sqlite";

private:
    std::unique_ptr<SdlLogRoute> sdlLog_;
    std::string dataDir_;
    bool ownsDataDir_ = false;
    std::string previousAssetRoot_;
};

}  // namespace ov
