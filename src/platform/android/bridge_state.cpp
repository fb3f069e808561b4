// The bridge's one state. Never destroyed: the reaper threads of started
// programs may still touch the log after main() returns.
#include "platform/android/bridge_state.h"

namespace ov::android::detail {

BridgeState& State() {
    static BridgeState* state = new BridgeState;
    return *state;
}

}  // namespace ov::android::detail
