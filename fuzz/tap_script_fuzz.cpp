// The tap-script parser on any text: taps in time order within the bounds, or one error naming a line.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/ScriptedTaps.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto taps = hm::parseTapScript(text, "fuzz.taps", error);
    if (!taps) {
        if (error.rfind("fuzz.taps", 0) != 0) __builtin_trap();
        return 0;
    }
    if (taps->size() > hm::kMostScriptedTaps) __builtin_trap();
    for (size_t i = 1; i < taps->size(); ++i)
        if ((*taps)[i].at < (*taps)[i - 1].at) __builtin_trap();
    return 0;
}
