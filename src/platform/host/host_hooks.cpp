// The app's host hooks, one set per process.
#include "host_hooks.h"

namespace ov {

HostHooks& Hooks() {
    static HostHooks h;
    return h;
}

}  // namespace ov
