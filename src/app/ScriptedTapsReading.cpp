// Reading tap scripts: kept apart from the taps themselves so the parser builds and is tested on its own.
#include "app/ScriptedTaps.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

namespace hm {

bool isObjectPath(const std::string& text) {
    // rfind with position 0 matches only at the start of the text. "120,40" passes none of the
    // tests, so it is left to be read as a pixel.
    return text == "back" || text.rfind("/", 0) == 0 || text.rfind("tag:", 0) == 0 || text.find(":/") != std::string::npos;
}

// Judges only the form, and expects text isObjectPath has accepted. "main:/" fails because nothing
// follows the slash; whether the object exists is known only when the tap is made.
std::string objectPathProblem(const std::string& path) {
    if (path == "tag:") return "wants a tag after tag: (tag:shoku)";
    if (path.rfind(":/", 0) == 0) return "wants a scene's name before :/ (main:/UI/TreeTap)";
    if (path == "/" || path.ends_with(":/")) return "wants an object's path after the /";
    return {};
}

std::optional<std::vector<ScriptedTap>> readTapScript(const std::string& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = fmt::format("{}: cannot be read", file);
        return std::nullopt;
    }
    // Read no further than any script could reach, so an endless file (a device) cannot hold the start.
    std::string text(kMostTapScriptBytes + 1, '\0');
    // Asks for one byte more than is allowed: a file of exactly 1048576 bytes passes, and a single
    // byte beyond that is enough to show it is too long. gcount then cuts the buffer to what was
    // really read.
    in.read(text.data(), std::streamsize(text.size()));
    text.resize(size_t(in.gcount()));
    if (text.size() > kMostTapScriptBytes) {
        error = fmt::format("{}: longer than a tap script may be ({} bytes)", file, kMostTapScriptBytes);
        return std::nullopt;
    }
    return parseTapScript(text, file, error);
}

std::optional<std::vector<ScriptedTap>> parseTapScript(const std::string& text, const std::string& file,
                                                        std::string& error) {
    std::istringstream in(text);
    std::vector<ScriptedTap> taps;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // Takes off the carriage return of files with Windows line ends, which would otherwise
        // make a blank line look filled.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        std::istringstream words(line);
        std::string at, path, times, extra;
        // Words the line lacks stay empty: an empty path is refused below, an empty `times` means
        // one tap, and a filled `extra` is an error.
        words >> at >> path >> times >> extra;
        // strtod sets errno on a range error but doesn't clear it, so an old value would fail a
        // good number.
        errno = 0;
        char* end = nullptr;
        const double seconds = std::strtod(at.c_str(), &end);
        // The end test refuses "3s", where reading stops at the s; isfinite is needed because
        // strtod accepts "inf" and "nan".
        if (errno != 0 || !end || *end != '\0' || !std::isfinite(seconds) || seconds < 0) {
            error = fmt::format("{}:{}: seconds: wants a number of seconds, 0 or more, got '{}'", file, number, at);
            return std::nullopt;
        }
        if (path.empty() || !isObjectPath(path)) {
            error = fmt::format("{}:{}: path: wants an object path such as /UI/TreeTap or tag:shoku, got '{}'", file,
                                number, path);
            return std::nullopt;
        }
        if (const std::string why = objectPathProblem(path); !why.empty()) {
            error = fmt::format("{}:{}: path: {}, got '{}'", file, number, why, path);
            return std::nullopt;
        }
        long count = 1;
        if (!times.empty()) {
            count = std::strtol(times.c_str(), &end, 10);
            // strtol returns the largest or smallest long on overflow, so the range test catches
            // huge numbers too.
            if (!end || *end != '\0' || count < 1 || count > 100000) {
                error = fmt::format("{}:{}: times: wants a whole number from 1 to 100000, got '{}'", file, number, times);
                return std::nullopt;
            }
        }
        if (!extra.empty()) {
            error = fmt::format("{}:{}: unexpected '{}' after the tap", file, number, extra);
            return std::nullopt;
        }
        // Tested before the taps are added, so the list never grows past the bound. Ten lines of
        // 100000 taps just fit; one more tap is refused.
        if (taps.size() + size_t(count) > kMostScriptedTaps) {
            error = fmt::format("{}:{}: more than {} taps in all", file, number, kMostScriptedTaps);
            return std::nullopt;
        }
        for (long i = 0; i < count; ++i) taps.push_back({seconds, path});
    }
    // Lines may stand in any order in the file. Stable, so taps at the same second keep the order
    // they were written in.
    std::stable_sort(taps.begin(), taps.end(), [](const ScriptedTap& a, const ScriptedTap& b) { return a.at < b.at; });
    return taps;
}

}  // namespace hm
