// The engine's log: plain lines, warnings and errors, to standard error and to any added sinks.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace hm {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string text;
};

class Log {
public:
    using Sink = std::function<void(const LogEntry&)>;

    void info(const std::string& text) { write(LogLevel::Info, text); }
    void warning(const std::string& text) { write(LogLevel::Warning, text); }
    void error(const std::string& text) { write(LogLevel::Error, text); }
    void write(LogLevel level, const std::string& text);

    // Returns an id for removeSink.
    int addSink(Sink sink);
    void removeSink(int id);
    void setStderr(bool on) { toStderr_ = on; }

private:
    std::vector<std::pair<int, Sink>> sinks_;
    int nextId_ = 1;
    bool toStderr_ = true;
};

// A sink that keeps every line, for tests.
class MemoryLog {
public:
    explicit MemoryLog(Log& log);
    ~MemoryLog();
    MemoryLog(const MemoryLog&) = delete;
    MemoryLog& operator=(const MemoryLog&) = delete;

    const std::vector<LogEntry>& entries() const { return entries_; }
    bool contains(const std::string& text, LogLevel level) const;
    int count(LogLevel level) const;
    void clear() { entries_.clear(); }

private:
    Log& log_;
    int id_;
    std::vector<LogEntry> entries_;
};

}  // namespace hm
