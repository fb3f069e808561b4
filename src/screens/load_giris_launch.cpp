// LoadGiris: launching one of the maker's other apps through the Android bridge,
// with the app's store page as the fallback when it cannot start.
#include <exception>

#include "platform/android/activity.h"
#include "platform/android/exceptions.h"
#include "platform/engine/application.h"
#include "platform/engine/config.h"
#include "platform/engine/log.h"
#include "screens/load_giris.h"

std::string LoadGiris::PackageName(int mode) {
    switch (mode) {
        case 1: return "com.tarnwick.brisel";
        case 2: return "com.tarnwick.cundra";
        case 3: return "com.tarnwick.dosmer";
        case 4: return "com.tarnwick.elvane";
        case 5: return "com.tarnwick.fennit";
        case 6: return "com.tarnwick.gorrow";
        default: return "";
    }
}

void LoadGiris::launchApp(int mode) {
    loadingPanel->SetActive(true);
    const std::string package = PackageName(mode);

    // Reaching the package manager: a failure here is silent.
    ov::android::Activity activity;
    ov::android::PackageManager packageManager;
    bool reached = false;
    try {
        activity = ov::android::currentActivity();
        packageManager = activity.getPackageManager();
        reached = true;
    } catch (const std::exception&) {
    }

    // The launch: an app that is not installed (a null intent) or an empty
    // package manager fails here, and the store page takes its place.
    if (reached) {
        try {
            ov::android::Intent intent = packageManager.getLaunchIntentForPackage(package);
            activity.startActivity(intent);
        } catch (const std::exception& failure) {
            try {
                // Verbatim: "Opeen" is the system's own spelling of this warning.
                ov::Log::Warning(std::string("Failed to Opeen App: ") + failure.what());
                ov::Application::OpenURL(ov::Config::Get("links.storeAppPage") + package);
            } catch (const std::exception&) {
            }
        }
    }

    StartCoroutine(BekleBiraz());
}

ov::Routine LoadGiris::BekleBiraz() {
    co_await ov::WaitForSecondsRealtime{3};
    loadingPanel->SetActive(false);
}
