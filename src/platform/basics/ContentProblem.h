// One fault found in authored content (a table, a scene), reported as "file:line: message".
#pragma once
#include <string>
#include <vector>

namespace hm {

struct ContentProblem {
    std::string file;
    int line = 0;  // 0 when the fault is the file as a whole (missing, unreadable)
    std::string message;

    std::string text() const {
        return line > 0 ? file + ":" + std::to_string(line) + ": " + message : file + ": " + message;
    }
};

using ContentProblems = std::vector<ContentProblem>;

}  // namespace hm
