// The host session: set-up in one order, undone in reverse.
#include "host_session.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "platform/engine/application.h"
#include "platform/engine/config.h"
#include "platform/engine/log.h"
#include "platform/engine/preferences.h"
#include "platform/engine/resources.h"
#include "sdl_log_bridge.h"

namespace fs = std::filesystem;

namespace ov {

HostSession::HostSession(HostSessionOptions options) : sdlLog_(std::make_unique<SdlLogRoute>()) {
    Application::ResetQuit();
    Application::TakeOpenedUrls();
    Application::TakeFailedLinks();   // a fresh session owes the user no older notice
    Application::SetPlatformName(options.platform);
    Application::SetUrlOpener(std::move(options.urlOpener));

    if (options.dataDir.empty()) {
        std::string tmpl = (fs::temp_directory_path() / "ovelta-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) throw std::runtime_error("cannot make a temporary data folder");
        dataDir_ = tmpl;
        ownsDataDir_ = true;
    } else {
        dataDir_ = options.dataDir;
        std::error_code ec;
        fs::create_directories(dataDir_, ec);
        if (ec) Log::Warning(options.platform + ": cannot create the data folder " + dataDir_ + ": " + ec.message());
    }
    Application::SetFolders(dataDir_, options.cacheDir.empty() ? dataDir_ + "/cache" : options.cacheDir);

    if (!options.logDir.empty()) {
        std::error_code ec;
        fs::create_directories(options.logDir, ec);   // a failure is the log's own warning
    }
    Log::OpenFile((options.logDir.empty() ? dataDir_ : options.logDir) + "/" + kLogFile);

    previousAssetRoot_ = Resources::AssetRoot();
    if (!options.assetsDir.empty()) Resources::SetAssetRoot(options.assetsDir);
    Resources::SetBankFolder(options.bankDir);

    Config::Clear();
    Config::LoadFolder(Resources::AssetRoot() + "/config");

    InstallPrefs(std::make_unique<PreferencesStore>(dataDir_ + "/" + kPrefsFile));
}

HostSession::~HostSession() {
    InstallPrefs(nullptr);
    Config::Clear();
    if (Resources::AssetRoot() != previousAssetRoot_) Resources::SetAssetRoot(previousAssetRoot_);
    Log::CloseFile();
    if (ownsDataDir_) {
        std::error_code ec;
        fs::remove_all(dataDir_, ec);
    }
    Application::SetUrlOpener(nullptr);
    sdlLog_.reset();
}

}  // namespace ov
