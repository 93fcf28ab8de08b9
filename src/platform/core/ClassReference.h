// The designer's reference of a registered class: its fields with their kinds, defaults and meanings,
// read from the class's own field list (the meaning is the third argument of each f(...) call), so it
// cannot fall behind the code. `hollowmere content classes [NAME]` prints it.
#pragma once
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"

namespace hm {

struct FieldDescription {
    std::string name;
    std::string kind;          // "int", "list of int", "one of Int, Float", "reference to GameObject", "record"
    std::string defaultValue;  // as a scene file would write it
    std::string meaning;       // empty: none written
    std::vector<FieldDescription> fields;  // a record's own fields
};

struct ClassDescription {
    std::string name;
    ClassKind kind = ClassKind::Component;
    std::vector<FieldDescription> fields;
};

ClassDescription describeClass(const ClassRegistry::Entry& entry);
// The reference text of one class: a heading line, then one line per field, records indented.
std::string classReferenceText(const ClassDescription& description);

}  // namespace hm
