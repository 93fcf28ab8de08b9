/*
 * Appends log entries to a file, flushing each so it reaches the system at once. The header goes
 * out before the sink is added, so it precedes the run's lines.
 */
#include "app/LogFile.h"

#include <sys/utsname.h>

#include "app/CommandLine.h"

namespace hm {

bool LogFile::open(const std::filesystem::path& folder, Log& log, const std::string& startedAt) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(folder, ec);
    const fs::path path = folder / kFileName;
    // For a missing file file_size returns the largest uintmax_t, which passes the size test; only
    // !ec then stops the rename.
    if (fs::file_size(path, ec) > kMaxBytes && !ec) fs::rename(path, fs::path(path.string() + ".1"), ec);
    out_.open(path, std::ios::binary | std::ios::app);
    if (!out_) {
        log.warning("log: cannot write " + path.string() + "; logging to the terminal only");
        return false;
    }
    utsname system{};
    std::string platform = "unknown platform";
    if (uname(&system) == 0) platform = std::string(system.sysname) + " " + system.release + " " + system.machine;
    out_ << "---- " << versionText() << " on " << platform << ", started " << startedAt << "\n";
    out_.flush();
    log_ = &log;
    sink_ = log.addSink([this](const LogEntry& e) {
        out_ << (e.level == LogLevel::Error ? "error: " : e.level == LogLevel::Warning ? "warning: " : "") << e.text << "\n";
        out_.flush();
    });
    return true;
}

LogFile::~LogFile() {
    // The sink captures this, so it is removed before out_ is destroyed.
    if (log_ && sink_ >= 0) log_->removeSink(sink_);
}

}  // namespace hm
