// The window's log kept on disk for support (hollowmere.log): every line of the run, below a header with
// the version, the platform and the start time. Small: past kMaxBytes at a start it is rotated to
// hollowmere.log.1, and only that one older generation is kept.
#pragma once
#include <filesystem>
#include <fstream>

#include "platform/basics/Log.h"

namespace hm {

class LogFile {
public:
    static constexpr const char* kFileName = "hollowmere.log";
    static constexpr std::uintmax_t kMaxBytes = 256 * 1024;

    // Opens the file in `folder` (made if need be) and adds a sink to `log`; false, with a warning in the
    // log, when it cannot be written (the game plays on, logging to the terminal only).
    bool open(const std::filesystem::path& folder, Log& log, const std::string& startedAt);
    ~LogFile();

private:
    std::ofstream out_;
    Log* log_ = nullptr;
    int sink_ = -1;
};

}  // namespace hm
