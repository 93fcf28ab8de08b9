// The document trees the scene loader walks, in the browser build. There is no YAML library for
// WebAssembly here, so the desktop parses every YAML file of the content when it bundles it
// (`hollowmere content bundle`) and writes each one, under its own name, as the tree it read: JSON
// with each node's line and column, and each scalar's values as the desktop's conversions read them.
// This header gives that tree the part of yaml-cpp's Node interface the game uses, so the loader is
// the same code on both builds; a conversion the bundle did not record is one the desktop refused.
//
// A node: {"s": text, "l": line, "c": column, "b": bool, "i": int, "f": float, "d": double}
// (conversions only where they succeed), {"n": 1} (null), {"q": [nodes]}, {"m": [[key, value]...]}.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace YAML {

struct NodeType {
    enum value { Undefined, Null, Scalar, Sequence, Map };
};

struct Mark {
    int pos = -1, line = -1, column = -1;
    static Mark null_mark() { return {}; }
    bool is_null() const { return line == -1 && column == -1; }
};

class Exception : public std::runtime_error {
public:
    Exception(const Mark& m, const std::string& message) : std::runtime_error(message), mark(m), msg(message) {}
    Mark mark;
    std::string msg;
};
class BadFile : public Exception {
public:
    explicit BadFile(const std::string& file) : Exception(Mark::null_mark(), "bad file: " + file) {}
};

namespace tree {

struct Data {
    NodeType::value type = NodeType::Null;
    Mark mark;
    std::string scalar;
    std::vector<std::shared_ptr<const Data>> items;
    std::vector<std::pair<std::shared_ptr<const Data>, std::shared_ptr<const Data>>> entries;
    std::optional<bool> asBool;
    std::optional<int> asInt;
    std::optional<float> asFloat;
    std::optional<double> asDouble;
};

// A conversion the game asks for that the browser cannot give: the desktop would have thrown here.
[[noreturn]] inline void refused(const char* what) {
    std::fprintf(stderr, "scene tree: %s\n", what);
    std::abort();
}

}  // namespace tree

class Node;
template <class T>
struct convert;

namespace detail {
struct iterator_value;
}

class Node {
public:
    Node() = default;  // a null node, as yaml-cpp's
    explicit Node(NodeType::value type) {
        auto d = std::make_shared<tree::Data>();
        d->type = type;
        data_ = std::move(d);
    }
    explicit Node(std::shared_ptr<const tree::Data> data) : data_(std::move(data)), defined_(data_ != nullptr) {}
    static Node undefined() {
        Node n;
        n.defined_ = false;
        return n;
    }

    YAML::Mark Mark() const { return data_ ? data_->mark : Mark::null_mark(); }
    NodeType::value Type() const { return data_ ? data_->type : NodeType::Null; }
    bool IsDefined() const { return defined_; }
    bool IsNull() const { return Type() == NodeType::Null; }
    bool IsScalar() const { return Type() == NodeType::Scalar; }
    bool IsSequence() const { return Type() == NodeType::Sequence; }
    bool IsMap() const { return Type() == NodeType::Map; }
    explicit operator bool() const { return IsDefined(); }
    bool operator!() const { return !IsDefined(); }

    const std::string& Scalar() const {
        static const std::string empty;
        return data_ ? data_->scalar : empty;
    }
    template <class T>
    T as() const {
        if constexpr (std::is_same_v<T, std::string>) {
            if (IsNull()) return "null";
            if (!IsScalar()) tree::refused("a string was asked of a node that is not a scalar");
            return Scalar();
        } else {
            T out{};
            if (!convert<T>::decode(*this, out)) tree::refused("a scalar does not convert as asked");
            return out;
        }
    }
    template <class T, class S>
    T as(const S& fallback) const {
        if (!defined_) return fallback;
        if constexpr (std::is_same_v<T, std::string>) {
            if (IsNull()) return "null";
            if (!IsScalar()) return fallback;
            return Scalar();
        } else {
            T out{};
            return convert<T>::decode(*this, out) ? out : T(fallback);
        }
    }

    // The tree is read only: assignment and reset both rebind.
    void reset();
    void reset(const Node& other) { *this = other; }
    // The same node of the document (yaml-cpp's: never for a node that has none).
    bool is(const Node& other) const { return data_ && data_ == other.data_; }

    std::size_t size() const {
        if (!data_) return 0;
        return data_->type == NodeType::Map ? data_->entries.size() : data_->items.size();
    }

    Node operator[](std::size_t index) const {
        if (!IsSequence() || index >= data_->items.size()) return undefined();
        return Node(data_->items[index]);
    }
    Node operator[](int index) const { return index < 0 ? undefined() : (*this)[std::size_t(index)]; }
    Node operator[](const std::string& key) const {
        if (!IsMap()) return undefined();
        for (const auto& [k, v] : data_->entries)
            if (k->type == NodeType::Scalar && k->scalar == key) return Node(v);
        return undefined();
    }
    Node operator[](const char* key) const { return (*this)[std::string(key)]; }

    class const_iterator;
    const_iterator begin() const;
    const_iterator end() const;

    const tree::Data* data() const { return data_.get(); }

private:
    std::shared_ptr<const tree::Data> data_;
    bool defined_ = true;
};

namespace detail {
// What an iterator yields: the element of a sequence, or for a mapping the key and value (as yaml-cpp's).
struct iterator_value : Node, std::pair<Node, Node> {
    iterator_value() = default;
    explicit iterator_value(const Node& n) : Node(n) {}
    iterator_value(const Node& k, const Node& v) : std::pair<Node, Node>(k, v) {}
};
}  // namespace detail

class Node::const_iterator {
public:
    const_iterator(const tree::Data* d, std::size_t i) : d_(d), i_(i) { fill(); }
    const detail::iterator_value& operator*() const { return value_; }
    const detail::iterator_value* operator->() const { return &value_; }
    const_iterator& operator++() {
        ++i_;
        fill();
        return *this;
    }
    bool operator==(const const_iterator& o) const { return d_ == o.d_ && i_ == o.i_; }
    bool operator!=(const const_iterator& o) const { return !(*this == o); }

private:
    void fill() {
        if (!d_) return;
        if (d_->type == NodeType::Map && i_ < d_->entries.size())
            value_ = detail::iterator_value(Node(d_->entries[i_].first), Node(d_->entries[i_].second));
        else if (d_->type == NodeType::Sequence && i_ < d_->items.size())
            value_ = detail::iterator_value(Node(d_->items[i_]));
    }
    const tree::Data* d_;
    std::size_t i_;
    detail::iterator_value value_;
};

inline void Node::reset() { *this = Node(); }

inline Node::const_iterator Node::begin() const { return const_iterator(data_.get(), 0); }
inline Node::const_iterator Node::end() const { return const_iterator(data_.get(), size()); }

template <class T>
struct convert {
    static_assert(sizeof(T) == 0, "the browser's scene trees carry bool, int, float and double conversions only");
};
template <>
struct convert<bool> {
    static bool decode(const Node& n, bool& out) { return n.data() && n.data()->asBool && (out = *n.data()->asBool, true); }
};
template <>
struct convert<int> {
    static bool decode(const Node& n, int& out) { return n.data() && n.data()->asInt && (out = *n.data()->asInt, true); }
};
template <>
struct convert<float> {
    static bool decode(const Node& n, float& out) { return n.data() && n.data()->asFloat && (out = *n.data()->asFloat, true); }
};
template <>
struct convert<double> {
    static bool decode(const Node& n, double& out) { return n.data() && n.data()->asDouble && (out = *n.data()->asDouble, true); }
};
template <>
struct convert<std::string> {
    static bool decode(const Node& n, std::string& out) { return n.IsScalar() && (out = n.Scalar(), true); }
};

namespace tree {

inline std::shared_ptr<const Data> fromJson(const nlohmann::json& j, int depth = 0) {
    auto d = std::make_shared<Data>();
    if (!j.is_object() || depth > 256) return d;
    d->mark.line = j.value("l", -1);
    d->mark.column = j.value("c", -1);
    if (auto s = j.find("s"); s != j.end() && s->is_string()) {
        d->type = NodeType::Scalar;
        d->scalar = s->get<std::string>();
        if (auto b = j.find("b"); b != j.end() && b->is_boolean()) d->asBool = b->get<bool>();
        if (auto i = j.find("i"); i != j.end() && i->is_number_integer()) d->asInt = i->get<int>();
        if (auto f = j.find("f"); f != j.end() && f->is_number()) d->asFloat = f->get<float>();
        if (auto x = j.find("d"); x != j.end() && x->is_number()) d->asDouble = x->get<double>();
    } else if (auto q = j.find("q"); q != j.end() && q->is_array()) {
        d->type = NodeType::Sequence;
        for (const auto& item : *q) d->items.push_back(fromJson(item, depth + 1));
    } else if (auto m = j.find("m"); m != j.end() && m->is_array()) {
        d->type = NodeType::Map;
        for (const auto& e : *m)
            if (e.is_array() && e.size() == 2) d->entries.emplace_back(fromJson(e[0], depth + 1), fromJson(e[1], depth + 1));
    }
    return d;
}

}  // namespace tree

// Reads a bundled tree. Nothing can be thrown here: a file that is missing or is not a tree reads as an
// undefined node, which the loader refuses as it refuses a file that is not a scene.
inline Node LoadFile(const std::string& file) {
    std::FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) return Node::undefined();
    std::string text;
    char buffer[65536];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) text.append(buffer, n);
    std::fclose(f);
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded()) return Node::undefined();
    return Node(tree::fromJson(j));
}

}  // namespace YAML
