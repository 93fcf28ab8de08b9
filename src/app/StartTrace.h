// Where the start of a run went, for --trace-start: named moments in milliseconds since the program began.
#pragma once
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

namespace hm {

class StartTrace {
public:
    explicit StartTrace(bool enabled = false) : enabled_(enabled) {}
    bool enabled() const { return enabled_; }
    // Notes that a phase ended now; nothing when tracing is off.
    void mark(const std::string& phase);
    // One line a phase not printed yet: its end, and how long it took since the one before.
    void print(std::ostream& out);
    // Milliseconds since the program began (static initialisation, just before main).
    static double sinceProgramStart();

private:
    bool enabled_;
    std::vector<std::pair<std::string, double>> marks_;
    size_t printed_ = 0;
};

}  // namespace hm
