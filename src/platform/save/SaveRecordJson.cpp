/*
 * Turns lists of field-described records into JSON text and back, and reads single time stamps.
 * JsonWriter and JsonReader are two visitors over the same fields; for a nested list or record
 * each makes an inner visitor of its own kind, so the recursion follows the shape of the data
 * type. Text goes through parseValue first, and the resulting tree is what decodeList and
 * decodeDateTime take. Bad input does not stop a list from being read: the field keeps what it
 * had, and a message with its full path is collected.
 */
#include "platform/save/SaveRecordJson.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <set>

namespace hm::saverecord {

namespace {

// The largest tick count accepted when reading, itself included; the smallest is 0.
constexpr int64_t kMaxTicks = DateTime::MaxTicks;

// A float as the shortest decimal that reads back as the same float, so 0.1f is stored as 0.1.
Json floatJson(double value, bool isFloat) {
    // JSON has no NaN or infinity, so both are stored as null. The reader turns null into NaN,
    // which means an infinity does not come back as one.
    if (!std::isfinite(value)) return nullptr;
    if (!isFloat) return value;
    // Widening 0.1f directly would store 0.10000000149011612; going through the float's shortest
    // text, "0.1", gives the double 0.1.
    return std::strtod(fmt::format("{}", float(value)).c_str(), nullptr);
}

// Writes a record's fields into a JSON object by name (or, for list elements, onto an array).
class JsonWriter final : public FieldVisitor {
public:
    // Keeps a reference to the target, which must outlive the writer.
    JsonWriter(Json& target, bool timesAsIso) : target_(target), iso_(timesAsIso) {}

    void visit(const char* name, int& v) override { put(name, v); }
    void visit(const char* name, bool& v) override { put(name, v); }
    void visit(const char* name, float& v) override { put(name, floatJson(v, true)); }
    void visit(const char* name, double& v) override { put(name, floatJson(v, false)); }
    void visit(const char* name, std::string& v) override { put(name, v); }
    void visit(const char* name, DateTime& v) override {
        // The ISO form is for output only: JsonReader takes ticks and reports a string as wrong.
        if (iso_) put(name, v.toIso());
        else put(name, v.ticks);
    }
    // Saves hold plain values only; a reference has no meaning in another run.
    void visit(const char* name, ObjectRefSlot&) override { put(name, nullptr); }
    void visit(const char* name, ListSlot& list) override {
        Json array = Json::array();
        // The inner writer targets an array, so what each element puts is appended in order and
        // its name is ignored.
        JsonWriter inner(array, iso_);
        for (size_t i = 0; i < list.size(); ++i) list.visitElement(i, inner);
        put(name, std::move(array));
    }
    void visit(const char* name, StructSlot& record) override {
        // Must run before the fields are visited, so that whatever the record prepares for storing
        // is what gets written.
        record.beforeStore();
        Json object = Json::object();
        JsonWriter inner(object, iso_);
        record.visitFields(inner);
        put(name, std::move(object));
    }
    void visit(const char* name, EnumSlot& e) override {
        auto names = e.names();
        const int i = e.index();
        // An index outside the names is written as a plain number instead of reading past the end
        // of the list.
        if (i >= 0 && size_t(i) < names.size()) put(name, names[size_t(i)]);
        else put(name, i);
    }

private:
    void put(const char* name, Json value) {
        if (target_.is_array()) target_.push_back(std::move(value));
        else target_[name] = std::move(value);
    }
    Json& target_;
    bool iso_;
};

// Reads a record's fields from a JSON object by name, noting every field that is missing, extra or of
// the wrong shape as `where.field: what`.
class JsonReader final : public FieldVisitor {
public:
    // Record mode: fields are members of `object`.
    // Members missing or extra are noted in `warnings` (the field keeps its default, the member is
    // left out); with no warnings list given they are problems.
    JsonReader(const Json& object, std::string where, std::vector<std::string>& problems,
               std::vector<std::string>* warnings = nullptr)
        : object_(&object), where_(std::move(where)), problems_(problems), warnings_(warnings) {}
    // Element mode: whatever is visited is read from `value`.
    static JsonReader element(const Json& value, std::string where, std::vector<std::string>& problems,
                              std::vector<std::string>* warnings = nullptr) {
        // The reader keeps a pointer to the value, so the value must outlive it.
        JsonReader r(value, std::move(where), problems, warnings);
        r.single_ = true;
        return r;
    }

    void visit(const char* name, int& v) override {
        if (const Json* j = take(name)) {
            // The range is tested before the conversion, since get<int> would narrow a larger
            // number without any error.
            if (j->is_number_integer() && fitsInt(*j)) v = j->get<int>();
            else wrong(name, "a 32-bit integer", *j);
        }
    }
    void visit(const char* name, bool& v) override {
        if (const Json* j = take(name)) {
            if (j->is_boolean()) v = j->get<bool>();
            else wrong(name, "true or false", *j);
        }
    }
    void visit(const char* name, float& v) override {
        if (const Json* j = take(name)) {
            if (j->is_number()) v = j->get<float>();
            else if (j->is_null()) v = std::numeric_limits<float>::quiet_NaN();
            else wrong(name, "a number", *j);
        }
    }
    void visit(const char* name, double& v) override {
        if (const Json* j = take(name)) {
            if (j->is_number()) v = j->get<double>();
            else if (j->is_null()) v = std::numeric_limits<double>::quiet_NaN();
            else wrong(name, "a number", *j);
        }
    }
    void visit(const char* name, std::string& v) override {
        if (const Json* j = take(name)) {
            if (j->is_string()) v = j->get<std::string>();
            else wrong(name, "a string", *j);
        }
    }
    void visit(const char* name, DateTime& v) override {
        if (const Json* j = take(name)) {
            if (j->is_number_integer() && ticksInRange(*j)) v = DateTime::fromTicks(j->get<int64_t>());
            else wrong(name, "a time stamp in ticks", *j);
        }
    }
    void visit(const char* name, ObjectRefSlot& ref) override {
        if (const Json* j = take(name)) {
            if (j->is_null()) ref.reset();
            else wrong(name, "null", *j);
        }
    }
    void visit(const char* name, ListSlot& list) override {
        const Json* j = take(name);
        if (!j) return;
        if (!j->is_array()) {
            wrong(name, "a list", *j);
            return;
        }
        // Sized before the loop so that each element exists when it is visited; one of the wrong
        // shape is reported and stays in the list, so the later ones keep their positions.
        list.resize(j->size());
        for (size_t i = 0; i < j->size(); ++i) {
            JsonReader inner = element((*j)[i], fmt::format("{}[{}]", at(name), i), problems_, warnings_);
            list.visitElement(i, inner);
        }
    }
    void visit(const char* name, StructSlot& record) override {
        const Json* j = take(name);
        if (!j) return;
        if (!j->is_object()) {
            wrong(name, "a record", *j);
            return;
        }
        JsonReader inner(*j, at(name), problems_, warnings_);
        record.visitFields(inner);
        // Has to follow visitFields, which fills the set of claimed names, and has to be called on
        // the inner reader, as that set belongs to one record.
        inner.noteExtras();
        // Comes last, when the fields have their loaded values. It runs even if some were missing
        // or wrong, so a record must cope with defaults here.
        record.afterLoad();
    }
    void visit(const char* name, EnumSlot& e) override {
        if (const Json* j = take(name)) {
            auto names = e.names();
            // The match is exact, including case. An unknown name falls through to the same
            // message as a value that is not a string.
            if (j->is_string())
                for (size_t i = 0; i < names.size(); ++i)
                    if (names[i] == j->get<std::string>()) {
                        e.setIndex(int(i));
                        return;
                    }
            wrong(name, "one of its names", *j);
        }
    }

    // Members of the record that no field claimed.
    void noteExtras() {
        if (single_ || !object_->is_object()) return;
        for (auto it = object_->begin(); it != object_->end(); ++it)
            if (!seen_.count(it.key())) note(fmt::format("{}.{}: no such field", where_, it.key()));
    }

private:
    std::string at(const char* name) const { return single_ ? where_ : where_ + "." + name; }
    const Json* take(const char* name) {
        // In element mode the value itself is the answer, whatever name the visit passes.
        if (single_) return object_;
        seen_.insert(name);
        auto it = object_->find(name);
        if (it == object_->end()) {
            note(fmt::format("{}.{}: missing", where_, name));
            return nullptr;
        }
        return &*it;
    }
    void note(std::string what) {
        // Only missing and extra members come this way and can be mere warnings; a wrong shape is
        // a problem even when a warning list is given.
        if (warnings_) warnings_->push_back(std::move(what));
        else problems_.push_back(std::move(what));
    }
    void wrong(const char* name, const char* wanted, const Json& got) {
        std::string text = got.dump();
        // Keeps the quoted value to 40 characters: 37 of its own and three dots.
        if (text.size() > 40) text = text.substr(0, 37) + "...";
        problems_.push_back(fmt::format("{}: wants {}, has {}", at(name), wanted, text));
    }
    static bool fitsInt(const Json& j) {
        // Unsigned values are compared as unsigned: 18446744073709551615 read as int64_t would be
        // -1 and pass for an int.
        if (j.is_number_unsigned()) return j.get<uint64_t>() <= uint64_t(std::numeric_limits<int>::max());
        const int64_t v = j.get<int64_t>();
        return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
    }
    static bool ticksInRange(const Json& j) {
        if (j.is_number_unsigned()) return j.get<uint64_t>() <= uint64_t(kMaxTicks);
        const int64_t v = j.get<int64_t>();
        return v >= 0 && v <= kMaxTicks;
    }

    const Json* object_;
    std::string where_;
    std::vector<std::string>& problems_;
    std::vector<std::string>* warnings_;
    bool single_ = false;
    std::set<std::string> seen_;
};

}  // namespace

const char* kindName(SaveKind kind) { return kind == SaveKind::List ? "list" : "datetime"; }

// Counts open brackets without parsing. With limit 2, "[[1]]" passes and "[[[1]]]" fails at the
// third bracket. Whether brackets pair up properly is left to the parser.
bool nestedWithin(const std::string& text, int limit) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so that \" does not end the string and expose the
            // brackets after it.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

Json parseValue(const std::string& text) {
    // Tested on the text before any tree is built. Too deep a nesting and a syntax error give the
    // same discarded value, and neither throws.
    if (!nestedWithin(text, kMaxNesting)) return Json(Json::value_t::discarded);
    return Json::parse(text, nullptr, false);
}

std::string encodeList(ListSlot& list, bool timesAsIso) {
    Json array = Json::array();
    JsonWriter writer(array, timesAsIso);
    for (size_t i = 0; i < list.size(); ++i) list.visitElement(i, writer);
    // Compact, on one line. Bytes that are not valid UTF-8 become the replacement character; the
    // default handler would throw.
    return array.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void decodeList(const Json& value, ListSlot& list, const std::string& key, std::vector<std::string>& problems,
                std::vector<std::string>* warnings) {
    // Element mode makes the value itself the list, and the key serves only as the root of the
    // paths: a field "points" absent from the third record under "scores" is noted as
    // "scores[2].points: missing".
    JsonReader reader = JsonReader::element(value, key, problems, warnings);
    reader.visit(key.c_str(), list);
}

std::optional<DateTime> decodeDateTime(const Json& value) {
    // Also turns away a discarded value from parseValue and a number with a fraction.
    if (!value.is_number_integer()) return std::nullopt;
    // The conditional binds more loosely than ||, so both signed tests belong to its second
    // branch.
    if (value.is_number_unsigned() ? value.get<uint64_t>() > uint64_t(kMaxTicks)
                                   : value.get<int64_t>() < 0 || value.get<int64_t>() > kMaxTicks)
        return std::nullopt;
    return DateTime::fromTicks(value.get<int64_t>());
}

}  // namespace hm::saverecord
