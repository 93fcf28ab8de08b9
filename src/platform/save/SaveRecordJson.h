// How the save store writes records and date-times as JSON text, and reads them back checked; shared
// by the desktop's SQLite store and the browser's (src/app/web/module/BrowserSaveStore.cpp).
#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/FieldVisitor.h"
#include "platform/save/SaveStore.h"
#include "platform/time/Time.h"

namespace hm::saverecord {

using Json = nlohmann::ordered_json;

const char* kindName(SaveKind kind);

// Records nest a few levels deep; a value nested far deeper was not written by the game, and reading it
// would only run the parser's recursion out of stack.
constexpr int kMaxNesting = 32;
bool nestedWithin(const std::string& text, int limit);
// The stored text as JSON; discarded when it is not JSON or nests too deep.
Json parseValue(const std::string& text);
// A list as stored: an array of objects by field name (date-times as ticks, or ISO-8601 to show).
std::string encodeList(ListSlot& list, bool timesAsIso);
// Reads a stored list into `list`; problems are named after the key.
void decodeList(const Json& value, ListSlot& list, const std::string& key, std::vector<std::string>& problems,
                std::vector<std::string>* warnings);
std::optional<DateTime> decodeDateTime(const Json& value);

}  // namespace hm::saverecord
