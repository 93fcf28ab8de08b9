// Resolves what the scenes name (FieldKind.h): text ids against their tables, pictures against
// content/art/, sounds against content/sound/, sent messages against the messages the graphs wait for,
// scene names against the scene files, and numbered runs against the tables they mirror.
#pragma once
#include <string>
#include <vector>

#include "platform/basics/ContentProblem.h"
#include "platform/basics/FieldKind.h"

namespace hm {

// A table a text id may name, by the name a field's kind gives it ("UI"): one line of kTextSheets.
struct TextSheet {
    const char* name;
    const char* file;  // relative to the content folder
    std::vector<int> (*ids)(const std::string& path);
};

// A keyword of numbered parameters ("Sprit" + spirit id) and the table whose ids it runs over.
struct MirroredCount {
    const char* keyword;
    const char* sheet;
};

// Every value that names nothing there is, as "file:line: message" with the nearest name there is.
ContentProblems checkNames(const std::string& contentDir, const std::vector<NamedUse>& uses);

}  // namespace hm
