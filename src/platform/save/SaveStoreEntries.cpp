// The parts of the save store that do not depend on where the save is kept: its layout, and lists and
// date-times to and from their stored text. The desktop's SaveStore.cpp and the browser's store share them.
#include <fmt/format.h>

#include <cstdlib>

#include "platform/save/SaveRecordJson.h"
#include "platform/save/SaveStore.h"
#include "platform/basics/UserFolders.h"

namespace hm {

namespace fs = std::filesystem;
using namespace saverecord;

fs::path SaveStore::defaultFolder() { return UserFolders::data(); }

void SaveStore::declare(std::string key, SaveKind kind, std::function<std::unique_ptr<OwnedList>()> makeList,
                        std::function<void(void*, std::vector<std::string>&)> range, const std::type_info* type) {
    // A key has one entry in the layout: declaring it again overwrites that entry where it stands,
    // so the order of first declaration is kept. The arguments are moved from only on a match, and
    // the loop is left at once, so no later comparison sees an emptied key.
    for (auto& d : layout_)
        if (d.key == key) {
            d = {std::move(key), kind, std::move(makeList), std::move(range), type};
            return;
        }
    layout_.push_back({std::move(key), kind, std::move(makeList), std::move(range), type});
}

// `list` must point to a std::vector of the type given by `type`. The stored range casts the
// pointer back unchecked, so the type comparison has to stay ahead of the call.
void SaveStore::bringIntoRange(const std::string& key, const std::type_info& type, void* list) const {
    const Declared* d = declared(key);
    // A list loaded as another type than its key was declared with is not the declared list's to judge.
    if (!d || !d->range || !d->type || *d->type != type) return;
    std::vector<std::string> changed;
    d->range(list, changed);
    // One line per list, however much was changed: with three changes the first is spelled out,
    // followed by ", and 2 more".
    if (!changed.empty() && log_)
        log_->warning(fmt::format("save file '{}': \"{}\"{}{}", path_.string(), key, changed.front(),
                                  changed.size() > 1 ? fmt::format(", and {} more", changed.size() - 1) : ""));
}

// The pointer goes into layout_, so a later declare() can leave it dangling; use it at once and
// don't keep it.
const SaveStore::Declared* SaveStore::declared(const std::string& key) const {
    for (auto& d : layout_)
        if (d.key == key) return &d;
    return nullptr;
}


bool SaveStore::saveListSlot(const std::string& key, ListSlot& list) {
    return write(key, SaveKind::List, encodeList(list, false));
}

// Problems make the load fail, warnings alone do not. On failure `list` may be partly filled,
// which is why loadList() reads into a vector of its own and moves it out only on success.
bool SaveStore::loadListSlot(const std::string& key, ListSlot& list) const {
    std::string text;
    if (!read(key, SaveKind::List, text)) return false;
    std::vector<std::string> problems;
    Json value = parseValue(text);
    if (value.is_discarded()) problems.push_back("\"" + key + "\": not JSON, or nested too deep");
    std::vector<std::string> warnings;
    if (!value.is_discarded()) decodeList(value, list, "\"" + key + "\"", problems, &warnings);
    if (!warnings.empty() && log_)
        log_->warning(fmt::format("save file '{}': {}{}; the defaults stand in", path_.string(), warnings.front(),
                                  warnings.size() > 1 ? fmt::format(", and {} more", warnings.size() - 1) : ""));
    if (!problems.empty()) {
        if (log_) log_->error(fmt::format("save file '{}': {}", path_.string(), problems.front()));
        return false;
    }
    return true;
}

bool SaveStore::saveDateTime(const std::string& key, DateTime value) {
    // Plain decimal ticks of 100 ns, so one second is stored as 10000000.
    return write(key, SaveKind::DateTime, std::to_string(value.ticks));
}

bool SaveStore::loadDateTime(const std::string& key, DateTime& out) const {
    std::string text;
    if (!read(key, SaveKind::DateTime, text)) return false;
    auto t = decodeDateTime(parseValue(text));
    if (!t) {
        if (log_) log_->error(fmt::format("save file '{}': \"{}\" is not a time stamp", path_.string(), key));
        return false;
    }
    // Assigned only once the text has decoded, so the caller's value survives an absent key or a
    // bad stamp.
    out = *t;
    return true;
}

}  // namespace hm
