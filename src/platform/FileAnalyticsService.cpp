#include "platform/FileAnalyticsService.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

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
    std::ofstream out(path, std::ios::app | std::ios::binary);
    // Authored names may hold anything: the dump replaces invalid UTF-8 so one bad name cannot lose the line.
    if (out) out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    if (!out) log_.error("analytics: cannot append to " + path.string());
}

}  // namespace hm
