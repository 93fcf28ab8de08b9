/*
 * Tests the values that scenes name against the tables, files and messages there are, and gathers
 * a problem for those that match nothing. checkNames first collects the waited messages, then goes
 * through the uses and picks the test by kind. Names does the lookups: it reads a table or walks a
 * folder at the first question and answers later ones from memory. Values are compared as text,
 * except for PastLastId, which is parsed as a number.
 */
#include "data/NameCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "data/Sprits.h"
#include "data/Storys.h"
#include "data/TableReader.h"
#include "data/UI.h"
#include "data/memos.h"
#include "data/tentacles.h"
#include "data/tutorial.h"
#include "platform/basics/ClosestName.h"
#include "platform/core/ContentFolder.h"

namespace hm {
namespace {

// Each row type gets its own function with the same signature, which lets kTextSheets hold tables
// of different row types in one array.
template <class Row>
std::vector<int> idsOf(const std::string& path) {
    ContentProblems ignored;  // the table check reports them
    std::vector<int> ids;
    for (const Row& row : TableReader::read<Row>(path, path, ignored)) ids.push_back(row.Id());
    return ids;
}

// The tables a text id may name. A new table is one more line.
constexpr TextSheet kTextSheets[] = {
    {"UI", "tables/UI.csv", idsOf<UIData>},
    {"tutorial", "tables/tutorial.csv", idsOf<tutorialData>},
    {"tentacles", "tables/tentacles.csv", idsOf<tentaclesData>},
    {"Sprits", "tables/Sprits.csv", idsOf<SpritsData>},
    {"Storys", "tables/Storys.csv", idsOf<StorysData>},
    {"memos", "tables/memos.csv", idsOf<memosData>},
};

// Numbered runs that stand for a table's rows: a creature count or flag per creature, a spirit count or
// flag per spirit, a chapter flag per spirit's chapter.
constexpr MirroredCount kMirroredCounts[] = {
    {"Item", "tentacles"},
    {"Sprit", "Sprits"},
    {"Story", "Sprits"},
};

// Empty when no name is near enough, so callers append the result to their message without a test.
std::string nearText(std::string_view value, const std::vector<std::string>& names) {
    const std::string best = closestName(value, names);
    return best.empty() ? std::string() : fmt::format(" (did you mean \"{}\"?)", best);
}

// What there is to name, each read once and only when a use asks for it.
class Names {
public:
    explicit Names(std::string contentDir) : folder_(std::move(contentDir)) {}

    const TextSheet* sheet(const std::string& name) const {
        for (const TextSheet& s : kTextSheets)
            if (name == s.name) return &s;
        return nullptr;
    }
    // This name hides the free idsOf inside the class; the table's own reader is reached through
    // s.ids.
    const std::vector<std::string>& idsOf(const TextSheet& s) {
        // try_emplace leaves an existing entry alone and says whether it made a new one, so a
        // table with no rows is also read only once.
        auto [it, fresh] = ids_.try_emplace(s.name);
        if (fresh)
            for (int id : s.ids(folder_.resolve(s.file))) it->second.push_back(std::to_string(id));
        // Ids are kept as plain decimal text to match the scene's spelling: row 7 is "7", and a
        // use written "07" does not match it.
        return it->second;
    }
    // Every file under `folder` (art, sound, scenes), its path relative to it; with `extension`, only
    // files of it, their paths without it.
    const std::vector<std::string>& files(const std::string& folder, const std::string& extension = {}) {
        // The extension is part of the key because the same folder is listed several ways:
        // "sound|.wav" and "sound|.ogg" are separate entries.
        auto [it, fresh] = files_.try_emplace(folder + "|" + extension);
        if (!fresh) return it->second;
        const std::filesystem::path root = folder_.resolve(folder);
        // With an error code the walk does not throw: a missing folder gives an empty list, so
        // each name looked up in it is reported.
        std::error_code ec;
        for (auto i = std::filesystem::recursive_directory_iterator(root, ec);
             !ec && i != std::filesystem::recursive_directory_iterator(); i.increment(ec)) {
            if (!i->is_regular_file(ec)) continue;
            std::filesystem::path relative = std::filesystem::relative(i->path(), root, ec);
            if (!extension.empty()) {
                if (relative.extension() != extension) continue;
                // With ".wav", a file "a/b.wav" is listed as "a/b", which is how a scene names it.
                relative.replace_extension();
            }
            // The generic form has forward slashes on each platform, so names with subfolders
            // compare equal everywhere.
            it->second.push_back(relative.generic_string());
        }
        // hasFile searches by halves and needs this order; the directory walk promises none.
        std::sort(it->second.begin(), it->second.end());
        return it->second;
    }
    bool hasFile(const std::string& folder, const std::string& relative, const std::string& extension = {}) {
        const auto& all = files(folder, extension);
        return std::binary_search(all.begin(), all.end(), relative);
    }

private:
    ContentFolder folder_;
    // Callers hold references to these lists while other entries are added; a map does not move
    // its elements, so the references stay good.
    std::map<std::string, std::vector<std::string>> ids_;
    std::map<std::string, std::vector<std::string>> files_;
};

}  // namespace

ContentProblems checkNames(const std::string& contentDir, const std::vector<NamedUse>& uses) {
    Names names(contentDir);
    std::vector<std::string> waited;
    // A pass of its own, because a message may be sent by a use that comes before the one that
    // waits for it.
    for (const NamedUse& u : uses)
        if (u.kind.kind == NameKind::WaitedMessage) waited.push_back(u.value);
    // Sorted for the binary search below, and without repeats so that the nearest-name search sees
    // each message once.
    std::sort(waited.begin(), waited.end());
    waited.erase(std::unique(waited.begin(), waited.end()), waited.end());

    ContentProblems problems;
    std::set<std::string> seen;
    // The key leaves out the first word of where, so placements that differ only in that word
    // count as one. With no space in it, find gives npos, adding 1 wraps to 0 and the whole text
    // is kept.
    auto report = [&](const NamedUse& u, std::string message) {
        // A piece placed many times writes the same value at the same line once per placement: one
        // problem says it.
        if (!seen.insert(fmt::format("{}:{}:{}:{}", u.file, u.line, u.where.substr(u.where.find(' ') + 1), u.value)).second)
            return;
        if (!u.placedAt.empty()) message += " (placed at " + u.placedAt + ")";
        problems.push_back({u.file, u.line, u.where + ": " + message});
    };
    for (const NamedUse& u : uses) {
        switch (u.kind.kind) {
            case NameKind::Text: {
                const TextSheet* sheet = names.sheet(u.kind.sheet);
                // An unknown table is a problem in itself, and there are no ids to compare with,
                // so the case ends here.
                if (!sheet) {
                    report(u, fmt::format("text id {} of a table \"{}\" the content check does not know", u.value,
                                          u.kind.sheet));
                    break;
                }
                const auto& ids = names.idsOf(*sheet);
                if (std::find(ids.begin(), ids.end(), u.value) == ids.end())
                    report(u, fmt::format("text id {} is no row of {}{}", u.value,
                                          std::filesystem::path(sheet->file).filename().string(), nearText(u.value, ids)));
                break;
            }
            case NameKind::Picture:
                // Pictures are listed with their extension, so the value must include it, unlike
                // sounds, music and scenes.
                if (!names.hasFile("art", u.value))
                    report(u, fmt::format("no picture \"{}\" under art/{}", u.value, nearText(u.value, names.files("art"))));
                break;
            case NameKind::Sound:
                if (!names.hasFile("sound", u.value, ".wav"))
                    report(u, fmt::format("no sound \"{}\" (sound/{}.wav){}", u.value, u.value,
                                          nearText(u.value, names.files("sound", ".wav"))));
                break;
            case NameKind::Music:
                if (!names.hasFile("sound", u.value, ".ogg"))
                    report(u, fmt::format("no music \"{}\" (sound/{}.ogg){}", u.value, u.value,
                                          nearText(u.value, names.files("sound", ".ogg"))));
                break;
            case NameKind::Message:
                // The sent message must equal a waited one exactly, capitals and spaces included.
                if (!std::binary_search(waited.begin(), waited.end(), u.value))
                    report(u, fmt::format("no flowchart block or message transition waits for the message \"{}\"{}",
                                          u.value, nearText(u.value, waited)));
                break;
            case NameKind::Scene:
                if (!names.hasFile("scenes", u.value, ".yaml"))
                    report(u, fmt::format("no scene \"{}\" (scenes/{}.yaml){}", u.value, u.value,
                                          nearText(u.value, names.files("scenes", ".yaml"))));
                break;
            case NameKind::RowCount: {
                for (const MirroredCount& m : kMirroredCounts) {
                    // A keyword that is not in kMirroredCounts matches no entry and is passed over
                    // without a report.
                    if (u.kind.sheet != m.keyword) continue;
                    // kMirroredCounts may only name tables that kTextSheets lists, as tentacles
                    // and Sprits are, since the result is used directly.
                    const TextSheet* sheet = names.sheet(m.sheet);
                    const auto& ids = names.idsOf(*sheet);
                    if (ids.empty()) break;  // the table check says what is wrong with the table
                    const std::string rows = std::to_string(ids.size());
                    // With 13 rows, an Item run numbered 12 is reported as giving Item1 to Item12,
                    // with 13 suggested.
                    if (u.value != rows)
                        report(u, fmt::format("numbered {} gives {}1 to {}{}, but {} has {} rows (did you mean {}?)",
                                              u.value, m.keyword, m.keyword, u.value,
                                              std::filesystem::path(sheet->file).filename().string(), rows, rows));
                }
                break;
            }
            case NameKind::PastLastId: {
                const TextSheet* sheet = names.sheet(u.kind.sheet);
                // Unlike for a text id, a table name that kTextSheets does not have is passed over
                // here.
                if (!sheet) break;
                const auto& ids = names.idsOf(*sheet);
                if (ids.empty()) break;
                int value = 0;
                if (!TableReader::parseInt(u.value, value)) break;  // not a number: the loader says so
                // The value is an exclusive end, and the row count stands for the last id, which
                // holds for ids running from 1 without gaps. With 50 rows 51 is right; 50 is
                // reported as stopping at id 49.
                const int past = int(ids.size()) + 1;
                if (value != past)
                    report(u, fmt::format("{} stops at id {}, but {} runs to {} (did you mean {}?)", value, value - 1,
                                          std::filesystem::path(sheet->file).filename().string(), ids.size(), past));
                break;
            }
            // Already gathered into waited before this loop; it is a name others are matched
            // against and gives no problem itself.
            case NameKind::WaitedMessage: break;
        }
    }
    return problems;
}

}  // namespace hm
