// The saving notice: the store's pending changes tried each frame, a toast while they wait.
#include "app/saving_notice.h"

#include <optional>

#include "platform/engine/engine.h"
#include "platform/engine/preferences.h"
#include "platform/toast/toast.h"

namespace ovelta {
namespace {

constexpr float kNoticeSeconds = 1.5f;      // shown again while changes still wait
std::optional<ov::Engine::HookId> hook;

}  // namespace

void SavePendingPreferences() {
    ov::PreferencesStore& prefs = ov::Prefs();
    if (!prefs.HasPending()) return;
    prefs.SavePending();
    ov::Toast* toast = ov::Toast::instance;
    if (!toast) return;
    if (prefs.HasPending()) {
        if (toast->text() != kSavingText || toast->remaining() < 0.5) toast->ShowToast(kSavingText, kNoticeSeconds);
    } else if (toast->text() == kSavingText) {
        toast->ShowToast("", 0);   // saved: the notice goes at once
    }
}

void AttachSavingNotice() {
    DetachSavingNotice();
    hook = ov::Engine::Get().AddAfterClockHook(&SavePendingPreferences);
}

void DetachSavingNotice() {
    if (hook) ov::Engine::Get().RemoveAfterClockHook(*hook);
    hook.reset();
}

}  // namespace ovelta
