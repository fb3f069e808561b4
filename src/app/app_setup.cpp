// Host hooks and platform layers of the app.
#include "app_setup.h"

#include <filesystem>
#include <iostream>

#include "ads/ad_network_link.h"
#include "ads/ads_driver_commands.h"
#include "bank/bank_check.h"
#include "close_guard.h"
#include "components.h"
#include "keyboard_map.h"
#include "platform/android/desktop_apps.h"
#include "platform/engine/application.h"
#include "platform/engine/resources.h"
#include "platform/host/host_hooks.h"
#include "platform/share/share.h"
#include "platform/toast/toast.h"
#include "saving_notice.h"
#include "screens/own_bank.h"
#include "screens/look_settings.h"
#include "screens/refused_bank_screen.h"

namespace ovelta {

void InstallApp() {
    RegisterAppComponents();
    InstallAppHooks();
}

void InstallAppHooks() {
    auto& hooks = ov::Hooks();
    InstallAdsDriverCommands();
    ov::InstallShareDriverCommands();
    hooks.afterSetup = [] {
        ApplyStoredLook();
        InstallKeyboardMap();
        InstallCloseGuard();
        // The desktop stand-ins for the sibling apps: no file, no mapping (the
        // launcher opens the store page); a broken file is one warning, the same.
        ov::android::LoadDesktopApps(ov::Application::PersistentDataPath() + "/" + kDesktopAppsFile);
        AttachAdNetwork();
        ov::AttachShareSheet();
        ov::AttachToast();
        AttachSavingNotice();
        own_bank::ApplyChoiceAtStart();
    };
    hooks.beforeTeardown = [] {
        DetachSavingNotice();
        ov::DetachToast();
        ov::DetachShareSheet();
        DetachAdNetwork();
    };
}

bool CheckBankAtStart(const std::string& bankDir) {
    ov::bank::CheckOptions options;
    options.pictureRoots.push_back(ov::Resources::AssetRoot() + "/pictures");
    options.language = ov::bank::LanguageFromEnvironment();
    ov::bank::CheckReport report = ov::bank::CheckBank(bankDir, options);
    for (const auto& finding : report.findings) std::cerr << ov::bank::FormatFinding(finding) << "\n";
    if (report.HasErrors()) {
        const std::string summary = ov::bank::Say(options.language, ov::bank::Message::RefusedAtStart,
                                                  {bankDir, std::to_string(report.Errors())});
        std::cerr << "ovelta: " << ov::bank::Printable(summary) << "\n";
        // The window shows errors first, each with its file name and line, without the folder.
        std::vector<std::string> messages;
        for (const bool errors : {true, false}) {
            for (const ov::bank::Finding& f : report.findings) {
                if ((f.severity == ov::bank::Severity::Error) != errors) continue;
                ov::bank::Finding shown = f;
                shown.file = std::filesystem::path(f.file).filename().string();
                messages.push_back(ov::bank::FormatFinding(shown));
            }
        }
        RefusedBankScreen::SetRefusal(summary, std::move(messages));
        return false;
    }
    return true;
}

bool OpenSourceAtStart(const std::string& source, const std::string& dataDir) {
    const ov::bank::Language language = ov::bank::LanguageFromEnvironment();
    const own_bank::ImportOutcome outcome =
        own_bank::ImportFile(source, std::filesystem::path(source).filename().string(), dataDir, language);
    for (const std::string& line : outcome.lines) std::cerr << line << "\n";
    std::cerr << "ovelta: " << outcome.summary << "\n";
    if (!outcome.imported) {
        RefusedBankScreen::SetRefusal(outcome.summary, outcome.lines);
        return false;
    }
    own_bank::SetChosen(dataDir, true);
    return true;
}

}  // namespace ovelta
