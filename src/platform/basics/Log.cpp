/*
 * Passes each written line to standard error, if that is on, and then to the sinks in the order
 * they were added. MemoryLog is one such sink, registered from its construction to its
 * destruction, so the Log it is given must outlive it.
 */
#include "platform/basics/Log.h"

#include <algorithm>
#include <cstdio>

namespace hm {

void Log::write(LogLevel level, const std::string& text) {
    if (toStderr_) {
        const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
        std::fprintf(stderr, "%s%s\n", prefix, text.c_str());
    }
    const LogEntry entry{level, text};
    // A sink may remove itself while we walk, so walk a copy.
    auto sinks = sinks_;
    for (auto& [id, sink] : sinks) sink(entry);
}

int Log::addSink(Sink sink) {
    sinks_.emplace_back(nextId_, std::move(sink));
    return nextId_++;
}

void Log::removeSink(int id) {
    // An id that is not in the list removes nothing.
    sinks_.erase(std::remove_if(sinks_.begin(), sinks_.end(), [id](auto& s) { return s.first == id; }), sinks_.end());
}

// The sink captures this, so the object must stay at its address; the deleted copy operations help
// keep that true.
MemoryLog::MemoryLog(Log& log) : log_(log), id_(log.addSink([this](const LogEntry& e) { entries_.push_back(e); })) {}
MemoryLog::~MemoryLog() { log_.removeSink(id_); }

bool MemoryLog::contains(const std::string& text, LogLevel level) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
        return e.level == level && e.text.find(text) != std::string::npos;
    });
}

int MemoryLog::count(LogLevel level) const {
    return int(std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) { return e.level == level; }));
}

}  // namespace hm
