// The shape the five parameter records share: one parameter of a persisted container, by name.
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace hm {

struct ParameterRecord {
    std::string Name;
    // The value when the parameter is an integer.
    int Number = 0;
    // The value when it is of any other type, read and written as a boolean.
    bool OnContents = false;

    template <class F> void fields(F& f) {
        f("Name", Name, "the parameter name, spelled as the container has it");
        f("Number", Number, "its value when it is an integer");
        f("OnContents", OnContents, "its value when it is of any other type, as a boolean");
    }
};

// The first record of the list whose Name is exactly searchName; none when no record carries it.
template <class Record>
Record* findRecordByName(const std::shared_ptr<std::vector<Record>>& list, const std::string& searchName) {
    if (!list) return nullptr;
    for (auto& r : *list)
        if (r.Name == searchName) return &r;
    return nullptr;
}

}  // namespace hm
