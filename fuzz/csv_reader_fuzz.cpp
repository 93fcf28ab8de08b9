// The table reader on any bytes: it answers records or one fault, and never reads out of bounds.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "data/CsvReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<hm::CsvRecord> records;
    hm::CsvError error;
    const bool ok = hm::CsvReader::parse(std::string_view(reinterpret_cast<const char*>(data), size), records, error);
    if (ok) {
        for (const auto& r : records)
            if (r.fields.size() != r.fieldLines.size() || r.line < 1) __builtin_trap();
    } else if (error.message.empty()) {
        __builtin_trap();
    }
    return 0;
}
