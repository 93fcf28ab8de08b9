/*
 * Describes a class by making a fresh instance and letting it reflect its fields into a
 * FieldDescriber, then prints the result as indented text. Notes about a field (its meaning, what
 * it names, its default reference) are held until a visit with the same name picks them up, so
 * they must come before that visit. Records and lists run a describer of their own, whose results
 * become child fields. The defaults shown are the values the fresh instance holds.
 */
#include "platform/core/ClassReference.h"

#include <fmt/format.h>

namespace hm {

namespace {

const char* kindName(ClassKind kind) {
    switch (kind) {
        case ClassKind::Component: return "component";
        case ClassKind::StateBehaviour: return "state behaviour";
        case ClassKind::Command: return "flowchart command";
        case ClassKind::Calculator: return "calculator";
    }
    return "component";
}

// Walks one level of fields into descriptions; records and list elements get a describer of their own.
class FieldDescriber final : public FieldVisitor {
public:
    std::vector<FieldDescription> fields;

    void describe(const char* name, const char* meaning) override {
        pendingName_ = name;
        pendingMeaning_ = meaning;
    }
    void nameKind(const char* name, const FieldKind& kind) override {
        kindName_ = name;
        kind_ = kind.describe();
    }
    void visit(const char* name, int& v) override { add(name, "int", fmt::format("{}", v)); }
    void visit(const char* name, bool& v) override { add(name, "bool", v ? "true" : "false"); }
    void visit(const char* name, float& v) override { add(name, "float", fmt::format("{}", v)); }
    void visit(const char* name, double& v) override { add(name, "double", fmt::format("{}", v)); }
    // An empty string is shown as a pair of quotes, because appendFields leaves out a default that
    // is empty text.
    void visit(const char* name, std::string& v) override { add(name, "string", v.empty() ? "\"\"" : v); }
    void visit(const char* name, DateTime& v) override { add(name, "date-time", v.toIso()); }
    void defaultReference(const char* name, const char* path) override {
        defaultName_ = name;
        defaultPath_ = path;
    }
    void visit(const char* name, ObjectRefSlot& v) override {
        // The path is used only if it was announced for this very field; otherwise the default
        // reads null. The name is cleared either way, so it cannot carry over to a later
        // reference.
        const bool byDefault = defaultName_ == name;
        defaultName_.clear();
        add(name, fmt::format("reference to {}", v.targetTypeName()), byDefault ? defaultPath_ : "null");
    }
    void visit(const char* name, EnumSlot& v) override {
        auto names = v.names();
        std::string choices;
        for (size_t i = 0; i < names.size(); ++i) choices += (i ? ", " : "") + std::string(names[i]);
        const int index = v.index();
        // An index outside the names gives an empty default, which is then not printed.
        add(name, "one of " + choices, index >= 0 && size_t(index) < names.size() ? names[size_t(index)] : "");
    }
    void visit(const char* name, StructSlot& v) override {
        // The reference points into this describer's vector and would dangle after another add.
        // The inner describer fills its own vector, so it stays valid until the children are moved
        // in.
        FieldDescription& d = add(name, "record", "");
        FieldDescriber inner;
        v.visitFields(inner);
        d.fields = std::move(inner.fields);
    }
    void visit(const char* name, ListSlot& v) override {
        FieldDescriber element;
        // Visiting a prototype element rather than a stored one tells the element type even when
        // the list is empty. A prototype int makes the kind "list of int"; if it reports no field,
        // the kind is "list of values".
        v.visitPrototype(element);
        std::string of = element.fields.empty() ? "values" : element.fields.front().kind;
        FieldDescription& d = add(name, "list of " + of, v.size() ? fmt::format("[{} items]", v.size()) : "[]");
        // For a list of records, the record's fields become children of the list itself, with no
        // level between for the element.
        if (!element.fields.empty()) d.fields = std::move(element.fields.front().fields);
    }

private:
    FieldDescription& add(const char* name, std::string kind, std::string defaultValue) {
        // What the field names goes beside its type: "int, a text id of UI".
        if (kindName_ == name) kind += ", " + kind_;
        FieldDescription d{name, std::move(kind), std::move(defaultValue), {}, {}};
        if (pendingName_ == name) d.meaning = pendingMeaning_;
        // Cleared even when the names did not match, so a note left unused cannot attach itself to
        // a later field of the same name.
        pendingName_.clear();
        pendingMeaning_.clear();
        kindName_.clear();
        kind_.clear();
        fields.push_back(std::move(d));
        return fields.back();
    }
    std::string pendingName_, pendingMeaning_;
    std::string kindName_, kind_;
    std::string defaultName_, defaultPath_;
};

// Writes depth first, each field followed by its children. Top-level fields are indented by 2
// spaces, their children by 4, the next level by 6.
void appendFields(std::string& out, const std::vector<FieldDescription>& fields, int depth) {
    for (const FieldDescription& f : fields) {
        const std::string indent(size_t(2 + 2 * depth), ' ');
        std::string line = fmt::format("{}{}: {}", indent, f.name, f.kind);
        if (!f.defaultValue.empty()) line += " = " + f.defaultValue;
        if (!f.meaning.empty()) line += " -- " + f.meaning;
        out += line + "\n";
        appendFields(out, f.fields, depth + 1);
    }
}

}  // namespace

ClassDescription describeClass(const ClassRegistry::Entry& entry) {
    ClassDescription d{entry.name, entry.kind, {}};
    // The instance lives only for this call; the description keeps its own strings and refers to
    // nothing in it.
    auto instance = entry.make();
    FieldDescriber describer;
    instance->reflect(describer);
    d.fields = std::move(describer.fields);
    return d;
}

std::string classReferenceText(const ClassDescription& description) {
    std::string out = fmt::format("{} ({})\n", description.name, kindName(description.kind));
    if (description.fields.empty()) out += "  no fields\n";
    appendFields(out, description.fields, 0);
    return out;
}

}  // namespace hm
