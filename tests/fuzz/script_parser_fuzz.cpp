// Fuzz target: the driver's line splitter and command dispatch on arbitrary
// lines, over a host with no scene loaded. Faults must surface as DriverError.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "platform/engine/log.h"
#include "platform/host/headless_host.h"
#include "platform/host/script_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static ov::HeadlessHost* host = [] {
        ov::Log::SetEcho(false);
        return new ov::HeadlessHost({.width = 108, .height = 192, .draw = false});
    }();
    std::string text(reinterpret_cast<const char*>(data), size);
    // Commands that write files, load scenes from paths or run long are left out:
    // the fuzzer explores the parser and the argument checks.
    for (const char* risky : {"screenshot", "load", "start", "wait", "frames", "size"})
        if (text.find(risky) != std::string::npos) return 0;
    std::stringstream in(text), out;
    ov::ScriptDriver driver(*host, out);
    driver.Run(in);
    ov::Log::TakeRecorded();
    return 0;
}
