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

void StartTrace::print(std::ostream& out) const {
    double before = 0;
    for (auto& [phase, at] : marks_) {
        out << fmt::format("start: {:8.1f} ms  (+{:6.1f})  {}\n", at, at - before, phase);
        before = at;
    }
    out.flush();
}

}  // namespace hm
