// ToastManager: the one surviving manager and the ad-loading notice.
#include "social/toast_manager.h"

#include "platform/engine/application.h"
#include "platform/engine/log.h"
#include "platform/toast/toast.h"
#include "words/terms.h"

std::shared_ptr<ToastManager> ToastManager::instance;

void ToastManager::Describe(ov::ClassBuilder<ToastManager>& c) {
    c.op("ShowToast", &ToastManager::ShowToast).instance(&ToastManager::instance);
}

void ToastManager::Awake() {
    MakeSingleton();
}

void ToastManager::MakeSingleton() {
    if (!instance || instance->isDestroyed()) {
        instance = self<ToastManager>();
    } else if (instance.get() != this) {
        gameObject().Destroy();
        return;
    }
    // Surviving a load keeps the whole root; on a child that would keep the
    // screen's canvas alive, so a manager placed there lives with its screen.
    if (gameObject().parent()) {
        ov::Log::Warning("ToastManager: " + gameObject().Path() +
                         " is not a root object; it does not survive screen loads (give it a root of its own)");
        return;
    }
    gameObject().DontDestroyOnLoad();
}

void ToastManager::Update() {
    if (instance.get() != this) return;   // a copy about to go
    if (ov::Application::TakeFailedLinks().empty()) return;
    if (ov::Toast::instance) ov::Toast::instance->ShowToast(std::string(ovelta::words::kLinkFailed), 2.0f);
}

void ToastManager::ShowToast() {
    if (!ov::Toast::instance) {
        ov::Log::Warning("ToastManager: ShowToast: no toast layer is attached (AttachToast at host start)");
        return;
    }
    ov::Toast::instance->ShowToast("Reklam Yükleniyor Lütfen Tekrar Deneyin!", 2.0f);
}
