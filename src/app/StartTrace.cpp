/*
 * Collects named moments of the start against one steady clock and prints them on request, each
 * mark once however often print is called.
 */
#include "app/StartTrace.h"

#include <fmt/format.h>

#include <chrono>
#include <ostream>

namespace hm {

namespace {
const auto kProgramStart = std::chrono::steady_clock::now();
}  // namespace

double StartTrace::sinceProgramStart() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kProgramStart).count();
}

void StartTrace::mark(const std::string& phase) {
    if (enabled_) marks_.emplace_back(phase, sinceProgramStart());
}

void StartTrace::print(std::ostream& out) {
    for (; printed_ < marks_.size(); ++printed_) {
        // The first mark counts from zero: marks at 12.0 and 30.5 print +12.0 and +18.5.
        const double at = marks_[printed_].second, before = printed_ ? marks_[printed_ - 1].second : 0;
        out << fmt::format("start: {:8.1f} ms  (+{:6.1f})  {}\n", at, at - before, marks_[printed_].first);
    }
    out.flush();
}

}  // namespace hm
