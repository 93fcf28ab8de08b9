// --now's time parser on any text: a time it accepts lies in the date range and reads back the same.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/time/Time.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto t = hm::DateTime::parseIso(text);
    if (!t) return 0;
    if (t->ticks < 0 || t->ticks > hm::DateTime::MaxTicks) __builtin_trap();
    const auto again = hm::DateTime::parseIso(t->toIso());
    if (!again || *again != *t) __builtin_trap();
    // Steps of any size stay in the range.
    const hm::DateTime later = *t + hm::TimeSpan::fromTicks(size % 2 ? INT64_MAX : INT64_MIN);
    if (later.ticks < 0 || later.ticks > hm::DateTime::MaxTicks) __builtin_trap();
    return 0;
}
