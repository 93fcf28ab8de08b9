// The one list of a class's authored fields, walked by the scene loader, the content check, clone and inspectors.
//
// A class declares `template <class F> void fields(F& f) { f("name", member); ... }`. The visitor below
// takes plain values directly and everything else through small type-erased slots, so the loader needs
// no knowledge of the game's types: a reference is an ObjectRefSlot, a std::vector a ListSlot, a record
// with its own fields() a StructSlot, and an enumeration with hmEnumNames() an EnumSlot.
#pragma once
#include <cstddef>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/basics/FieldKind.h"
#include "platform/time/Time.h"

namespace hm {

class GameObject;
class Component;
class FieldVisitor;
struct ParameterNames;

class ObjectRefSlot {
public:
    virtual ~ObjectRefSlot() = default;
    // The object referred to; for a component reference, the component's object. Null for none.
    virtual GameObject* targetObject() const = 0;
    virtual Component* targetComponent() const { return nullptr; }
    // Points the reference at an object; a component reference takes the first component of its type
    // there. False (and unchanged) when the object cannot serve.
    virtual bool assignObject(GameObject* object) = 0;
    // Points a component reference at exactly this component; false for object references or wrong type.
    virtual bool assignComponent(Component* component) { return false; }
    virtual void reset() = 0;
    // "GameObject" or the component class the reference wants.
    virtual const char* targetTypeName() const = 0;
    virtual bool isComponentRef() const { return false; }
};

class ListSlot {
public:
    virtual ~ListSlot() = default;
    virtual size_t size() const = 0;
    virtual void resize(size_t n) = 0;
    virtual void visitElement(size_t index, FieldVisitor& visitor) = 0;
    // Visits a default element as "[]", so a reference can say what the list holds.
    virtual void visitPrototype(FieldVisitor& visitor) = 0;
};

class StructSlot {
public:
    virtual ~StructSlot() = default;
    virtual void visitFields(FieldVisitor& visitor) = 0;
    // Storage hooks: a loader calls afterLoad once the record's fields are set, a writer calls
    // beforeStore before reading them (records opt in with onAfterDeserialize / onBeforeSerialize).
    virtual void afterLoad() {}
    virtual void beforeStore() {}
};

class EnumSlot {
public:
    virtual ~EnumSlot() = default;
    virtual std::span<const char* const> names() const = 0;
    virtual int index() const = 0;
    virtual void setIndex(int index) = 0;
};

// The reference a field takes when a scene file leaves it out: written in the field list,
// f("impoter", impoter, ReferenceDefault{"system:/Importer"}, "..."). The loader resolves it as if the
// line were written; one into a scene that is not loaded is left none, one into a scene that is there
// must lead somewhere. `null` written in the file still says none.
struct ReferenceDefault {
    const char* path;
};

template <class T>
concept HasFields = requires(T& t, FieldVisitor& v) { t.fields(v); };

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) { hmEnumNames(e); };

template <class T>
struct is_vector : std::false_type {};
template <class T, class A>
struct is_vector<std::vector<T, A>> : std::true_type {};

class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;
    virtual void visit(const char* name, int& value) = 0;
    virtual void visit(const char* name, bool& value) = 0;
    virtual void visit(const char* name, float& value) = 0;
    virtual void visit(const char* name, double& value) = 0;
    virtual void visit(const char* name, std::string& value) = 0;
    virtual void visit(const char* name, DateTime& value) = 0;
    virtual void visit(const char* name, ObjectRefSlot& value) = 0;
    virtual void visit(const char* name, ListSlot& value) = 0;
    virtual void visit(const char* name, StructSlot& value) = 0;
    virtual void visit(const char* name, EnumSlot& value) = 0;

    template <class T>
    void operator()(const char* name, T& value);
    // A field with its meaning for designers: one line, shown by `hollowmere content classes`.
    template <class T>
    void operator()(const char* name, T& value, const char* meaning) {
        describe(name, meaning);
        (*this)(name, value);
    }
    template <class T>
    void operator()(const char* name, T& value, const ParameterNames& uses, const char* meaning) {
        describe(name, meaning);
        (*this)(name, value, uses);
    }
    // A field that names something the content check resolves (FieldKind.h), with its meaning.
    template <class T>
    void operator()(const char* name, T& value, const FieldKind& kind, const char* meaning) {
        describe(name, meaning);
        nameKind(name, kind);
        (*this)(name, value);
    }
    // A reference field with the path it takes when a file leaves it out.
    template <class T>
    void operator()(const char* name, T& value, const ReferenceDefault& byDefault, const char* meaning) {
        static_assert(std::is_base_of_v<ObjectRefSlot, T>, "a default path goes with a reference field");
        describe(name, meaning);
        defaultReference(name, byDefault.path);
        (*this)(name, value);
    }
    // Told just before the field of that name is visited; most visitors ignore it.
    virtual void describe(const char* name, const char* meaning) {}
    // Told just before a reference field with a default path is visited (after describe).
    virtual void defaultReference(const char* name, const char* path) {}
    // Told just before a field that names something is visited (after describe); most visitors ignore it.
    virtual void nameKind(const char* name, const FieldKind& kind) {}
    // A container (or object) field and the parameter names the class uses on it (ParameterNames.h).
    template <class T>
    void operator()(const char* name, T& value, const ParameterNames& uses) {
        static_assert(std::is_base_of_v<ObjectRefSlot, T>, "parameter names go with a container or object field");
        (*this)(name, value);
        usesParameters(name, static_cast<ObjectRefSlot&>(value), uses);
    }
    // Told after the field itself was visited; most visitors ignore it.
    virtual void usesParameters(const char* name, ObjectRefSlot& value, const ParameterNames& uses) {}
};

// A visitor that ignores plain values and walks into lists and records; override what you need.
class FieldWalker : public FieldVisitor {
public:
    void visit(const char*, int&) override {}
    void visit(const char*, bool&) override {}
    void visit(const char*, float&) override {}
    void visit(const char*, double&) override {}
    void visit(const char*, std::string&) override {}
    void visit(const char*, DateTime&) override {}
    void visit(const char*, ObjectRefSlot&) override {}
    void visit(const char*, ListSlot& list) override {
        for (size_t i = 0; i < list.size(); ++i) list.visitElement(i, *this);
    }
    void visit(const char*, StructSlot& record) override { record.visitFields(*this); }
    void visit(const char*, EnumSlot&) override {}
};

// A walker that knows the path of the field it is in ("states[2].behaviours"), for collectors that
// report what they find by field.
class FieldPathWalker : public FieldWalker {
public:
    void visit(const char* name, ListSlot& list) override {
        names_.push_back(name);
        for (size_t i = 0; i < list.size(); ++i) list.visitElement(i, *this);
        names_.pop_back();
    }
    void visit(const char* name, StructSlot& record) override {
        names_.push_back(name);
        record.visitFields(*this);
        names_.pop_back();
    }

protected:
    // The path of the field being walked, with `last` added when given.
    std::string path(const char* last = nullptr) const {
        std::string p;
        auto add = [&p](const std::string& n) { p += (p.empty() || n[0] == '[') ? n : "." + n; };
        for (auto& n : names_) add(n);
        if (last) add(last);
        return p;
    }

private:
    std::vector<std::string> names_;
};

template <class T>
class StructAdapter final : public StructSlot {
public:
    explicit StructAdapter(T& value) : value_(value) {}
    void visitFields(FieldVisitor& visitor) override { value_.fields(visitor); }
    void afterLoad() override {
        if constexpr (requires(T& t) { t.onAfterDeserialize(); }) value_.onAfterDeserialize();
    }
    void beforeStore() override {
        if constexpr (requires(T& t) { t.onBeforeSerialize(); }) value_.onBeforeSerialize();
    }

private:
    T& value_;
};

template <class T>
class VectorAdapter final : public ListSlot {
public:
    explicit VectorAdapter(std::vector<T>& value) : value_(value) {}
    size_t size() const override { return value_.size(); }
    void resize(size_t n) override { value_.resize(n); }
    void visitElement(size_t index, FieldVisitor& visitor) override {
        if constexpr (std::is_same_v<T, bool>) {
            bool b = value_[index];
            visitor(elementName(index).c_str(), b);
            value_[index] = b;
        } else {
            visitor(elementName(index).c_str(), value_[index]);
        }
    }
    void visitPrototype(FieldVisitor& visitor) override {
        if constexpr (std::is_same_v<T, bool>) {
            bool b = false;
            visitor("[]", b);
        } else {
            T element{};
            visitor("[]", element);
        }
    }
    static std::string elementName(size_t index) { return "[" + std::to_string(index) + "]"; }

private:
    std::vector<T>& value_;
};

template <class E>
class EnumAdapter final : public EnumSlot {
public:
    explicit EnumAdapter(E& value) : value_(value) {}
    std::span<const char* const> names() const override { return hmEnumNames(value_); }
    int index() const override { return int(value_); }
    void setIndex(int index) override { value_ = E(index); }

private:
    E& value_;
};

template <class T>
void FieldVisitor::operator()(const char* name, T& value) {
    if constexpr (std::is_same_v<T, int> || std::is_same_v<T, bool> || std::is_same_v<T, float> ||
                  std::is_same_v<T, double> || std::is_same_v<T, std::string> || std::is_same_v<T, DateTime>) {
        visit(name, value);
    } else if constexpr (std::is_base_of_v<ObjectRefSlot, T>) {
        visit(name, static_cast<ObjectRefSlot&>(value));
    } else if constexpr (is_vector<T>::value) {
        VectorAdapter<typename T::value_type> adapter(value);
        visit(name, static_cast<ListSlot&>(adapter));
    } else if constexpr (NamedEnum<T>) {
        EnumAdapter<T> adapter(value);
        visit(name, static_cast<EnumSlot&>(adapter));
    } else if constexpr (HasFields<T>) {
        StructAdapter<T> adapter(value);
        visit(name, static_cast<StructSlot&>(adapter));
    } else {
        static_assert(sizeof(T) == 0, "field type has no visitor: give it fields() or hmEnumNames()");
    }
}

}  // namespace hm
