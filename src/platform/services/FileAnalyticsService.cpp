#include "platform/services/FileAnalyticsService.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/basics/PlainFile.h"

namespace hm {

void FileAnalyticsService::customEvent(const std::string& name, const AnalyticsValues& values) {
    nlohmann::json line;
    line["time"] = clock_.utcNow().toIso();
    line["event"] = name;
    nlohmann::json members = nlohmann::json::object();
    for (const auto& [key, value] : values) std::visit([&](const auto& v) { members[key] = v; }, value);
    line["values"] = std::move(members);

    const std::filesystem::path path = folder_.path() / kFileName;
    std::error_code ec;
    if (!folder_.path().empty()) std::filesystem::create_directories(folder_.path(), ec);
    // Opening a FIFO would wait for a reader forever; a link is not followed out of the save folder.
    if (const std::string instead = notAPlainFile(path); !instead.empty()) {
        if (!saidNotAFile_)
            log_.error("analytics: " + path.string() + " is " + instead + ", not a file; no event is recorded");
        saidNotAFile_ = true;
        return;
    }
    std::ofstream out(path, std::ios::app | std::ios::binary);
    // Authored names may hold anything: the dump replaces invalid UTF-8 so one bad name cannot lose the line.
    if (out) out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    if (!out) {
        log_.error("analytics: cannot append to " + path.string());
        return;
    }
    out.close();
    if (std::filesystem::file_size(path, ec) > maxBytes_ && !ec) trim(path);
}

void FileAnalyticsService::trim(const std::filesystem::path& path) {
    std::vector<std::string> lines;
    {
        std::ifstream in(path, std::ios::binary);
        for (std::string line; std::getline(in, line);) lines.push_back(std::move(line));
    }
    // The newest whole lines that fit in three quarters of the cap, so the file is not rewritten at
    // every event once it is full; the newest line stays whatever its size.
    const uintmax_t keep = maxBytes_ / 4 * 3;
    uintmax_t size = 0;
    size_t first = lines.size();
    while (first > 0 && (first == lines.size() || size + lines[first - 1].size() + 1 <= keep))
        size += lines[--first].size() + 1;

    // Written beside it and moved over it, so a crash halfway leaves the old file whole.
    std::filesystem::path fresh = path;
    fresh += ".new";
    {
        std::ofstream out(fresh, std::ios::trunc | std::ios::binary);
        for (size_t i = first; i < lines.size(); ++i) out << lines[i] << '\n';
        out.close();
        if (!out) {
            log_.error("analytics: cannot write " + fresh.string() + "; " + path.string() + " keeps its old lines");
            return;
        }
    }
    std::error_code ec;
    std::filesystem::rename(fresh, path, ec);
    if (ec) log_.error("analytics: cannot replace " + path.string() + ": " + ec.message());
}

}  // namespace hm
