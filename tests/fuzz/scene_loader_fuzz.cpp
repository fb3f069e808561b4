// Fuzz target: the scene loader on arbitrary JSON text. Any input must end in a
// scene or a SceneError, never a crash or a hang.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool once = [] {
        ov::Log::SetEcho(false);
        ov::Engine::Get();   // registers the built-in components
        return true;
    }();
    (void)once;
    std::string text(reinterpret_cast<const char*>(data), size);
    ov::Json doc = ov::Json::parse(text, nullptr, false);
    if (doc.is_discarded()) return 0;
    try {
        auto scene = ov::LoadSceneJson(doc, "fuzz.json", ".");
    } catch (const ov::SceneError&) {
    } catch (const ov::Json::exception&) {
    }
    ov::Log::TakeRecorded();
    return 0;
}
