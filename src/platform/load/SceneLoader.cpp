#include "platform/load/SceneLoader.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fmt/format.h>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "platform/time/Clock.h"
#include "platform/core/LoadCheck.h"
#include "platform/params/ParameterUseCheck.h"
#include "platform/time/Random.h"
#include "platform/load/ScenePrefetch.h"

namespace hm {

std::string SceneProblem::text() const { return fmt::format("{}:{}: {}", file, line, message); }

ParsedSceneFile parseSceneFile(const std::string& file) {
    ParsedSceneFile parsed;
    // A folder opens as a stream that throws on the first read; so does a name that a NUL character
    // cuts short to a folder's (a reference written "\0x:/Root").
    if (file.find('\0') != std::string::npos) {
        parsed.problems.push_back({file.substr(0, file.find('\0')), 0, "a file name may not hold a NUL character"});
        return parsed;
    }
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) {
        parsed.problems.push_back({file, 0, "cannot read the file: it is a folder"});
        return parsed;
    }
    try {
        parsed.root = YAML::LoadFile(file);
    } catch (const YAML::BadFile&) {
        parsed.problems.push_back({file, 0, "cannot read the file"});
    } catch (const YAML::Exception& e) {
        parsed.problems.push_back({file, e.mark.is_null() ? 0 : e.mark.line + 1, e.msg});
    } catch (const std::exception& e) {
        parsed.problems.push_back({file, 0, std::string("cannot read the file: ") + e.what()});
    }
    return parsed;
}

namespace {

int lineOf(const YAML::Node& node) {
    const YAML::Mark m = node.Mark();
    return m.is_null() ? 0 : m.line + 1;
}

std::string scalarText(const YAML::Node& node) {
    if (node.IsScalar()) return "\"" + node.Scalar() + "\"";
    if (node.IsSequence()) return "a list";
    if (node.IsMap()) return "a mapping";
    return "nothing";
}

// One mapping's keys, so that the keys nobody asked for can be reported.
struct KeyedMap {
    struct Key {
        std::string name;
        YAML::Node key, value;
        bool used = false;
    };
    std::vector<Key> keys;

    explicit KeyedMap(const YAML::Node& map) {
        // One pair of nodes a key: each "it->" of yaml-cpp's iterator makes the pair again.
        for (const auto& entry : map) keys.push_back({entry.first.as<std::string>(""), entry.first, entry.second});
    }
    Key* find(std::string_view name) {
        for (auto& k : keys)
            if (k.name == name) {
                k.used = true;
                return &k;
            }
        return nullptr;
    }
};

bool isPlainName(std::string_view name) {
    return !name.empty() && name.find_first_of("/#:@") == std::string_view::npos;
}

// One authored mapping of a component's fields and the file it was written in. A component placed
// from a piece has the piece's fields first and then each placement's overrides, applied in order.
struct FieldLayer {
    YAML::Node fields;  // may be undefined: no fields authored
    std::string file;
    std::string placedAt;  // written inside a piece: "screen.yaml:12", the placement in the scene's file
};

struct PendingComponent {
    std::shared_ptr<Component> component;
    GameObject* owner;
    std::vector<FieldLayer> layers;
    YAML::Node node;    // the whole entry, for lines when the fields say nothing
    std::string file;   // where the entry was written
    std::string where;  // "/Root/Child WoodSystem"
    std::map<std::string, size_t> replacedLists;
};

// The deepest nesting of pieces placed inside pieces; deeper is taken for a loop.
constexpr int kMaxPieceDepth = 16;
constexpr int kMaxObjectDepth = 64;
constexpr int kMaxObjectsPerFile = 20000;

// The node a field path ("states[1].behaviours[0]") leads to, as deep as the file goes.
YAML::Node nodeAtPath(const YAML::Node& fields, const std::string& path) {
    YAML::Node at = fields;
    size_t i = 0;
    while (i < path.size() && at.IsDefined()) {
        if (path[i] == '.') ++i;
        if (path[i] == '[') {
            const size_t end = path.find(']', i);
            const size_t index = std::stoul(path.substr(i + 1, end - i - 1));
            if (!at.IsSequence() || index >= at.size()) break;
            const YAML::Node& seq = at;
            at.reset(seq[index]);  // reset rebinds; assignment would write into the document
            i = end + 1;
        } else {
            const size_t end = path.find_first_of(".[", i);
            const std::string key = path.substr(i, end == std::string::npos ? std::string::npos : end - i);
            if (!at.IsMap()) break;
            const YAML::Node& map = at;
            YAML::Node next = map[key];
            if (!next.IsDefined()) break;
            at.reset(next);
            i = end == std::string::npos ? path.size() : end;
        }
    }
    return at;
}

class SceneBuild;

// Reads a file, or notes why it cannot be read.
std::optional<YAML::Node> parseYamlFile(const std::string& file, std::vector<SceneProblem>& problems,
                                        ScenePrefetch* prefetch = nullptr) {
    std::optional<ParsedSceneFile> parsed;
    if (prefetch) parsed = prefetch->take(file);
    if (!parsed) parsed = parseSceneFile(file);
    problems.insert(problems.end(), parsed->problems.begin(), parsed->problems.end());
    return std::move(parsed->root);
}

// The field walk against YAML. The first pass sets values and notes the keys it used; the second
// resolves references, once every object of the file exists, so references may point forward.
class FieldReader final : public FieldVisitor {
public:
    enum class Pass { Values, References };
    // replacedLists: for each list field (by path), the last layer that wrote it; a list replaced by a
    // later layer is not resolved against an earlier layer's elements.
    FieldReader(SceneBuild& build, Pass pass, GameObject* owner, size_t layer = 0,
                std::map<std::string, size_t>* replacedLists = nullptr, Component* component = nullptr)
        : build_(build), pass_(pass), owner_(owner), layer_(layer), replacedLists_(replacedLists),
          component_(component) {}

    // Walks a component's or a record's fields against a node (a mapping, or a scalar for the first field).
    void walkRecord(const YAML::Node& node, const std::string& where, const std::function<void()>& walk);

    void visit(const char* name, int& v) override { plain(name, v, "an integer"); }
    void visit(const char* name, bool& v) override { plain(name, v, "true or false"); }
    void visit(const char* name, float& v) override { plain(name, v, "a number"); }
    void visit(const char* name, double& v) override { plain(name, v, "a number"); }
    void visit(const char* name, std::string& v) override;
    void visit(const char* name, DateTime& v) override;
    void visit(const char* name, ObjectRefSlot& v) override;
    void visit(const char* name, ListSlot& v) override;
    void visit(const char* name, StructSlot& v) override;
    void visit(const char* name, EnumSlot& v) override;
    void nameKind(const char* name, const FieldKind& kind) override {
        kindField_ = name;
        kind_ = kind;
    }
    void defaultReference(const char* name, const char* path) override {
        defaultField_ = name;
        defaultPath_ = path;
    }

private:
    struct Frame {
        enum class Kind { Map, Seq, First } kind;
        YAML::Node node;
        std::unique_ptr<KeyedMap> map;
        bool firstTaken = false;
        std::string where;
    };
    std::optional<YAML::Node> take(const char* name);
    std::optional<YAML::Node> takeNode(const char* name);
    std::string fieldName(const char* name) const;
    template <class T>
    void plain(const char* name, T& v, const char* expected);
    void problem(const YAML::Node& at, const std::string& message);

    SceneBuild& build_;
    Pass pass_;
    GameObject* owner_;
    size_t layer_;
    std::map<std::string, size_t>* replacedLists_;
    Component* component_;
    std::vector<Frame> frames_;
    // The field told to name something (nameKind), until it is taken.
    std::string kindField_;
    FieldKind kind_;
    // The reference field told its default path (defaultReference), until it is visited.
    std::string defaultField_;
    std::string defaultPath_;
};

// Calls the storage hook of every record a component holds, innermost first.
class AfterLoadWalker final : public FieldWalker {
public:
    void visit(const char*, StructSlot& record) override {
        record.visitFields(*this);
        record.afterLoad();
    }
};

class SceneBuild {
public:
    SceneBuild(const ClassRegistry& registry, std::string file, Scene& scene,
               std::function<Scene*(const std::string&)> otherScene, ScenePrefetch* prefetch = nullptr)
        : registry_(registry), file_(std::move(file)), currentFile_(file_), scene_(scene),
          otherScene_(std::move(otherScene)), prefetch_(prefetch) {}

    std::vector<SceneProblem> problems;

    // Problems name the file being read: the scene's own, or the file of a piece placed from another.
    // One inside a piece names the placement too; a fault every placement shares is said at the first.
    void problem(const YAML::Node& at, std::string message) {
        if (quiet_) return;
        if (!placement_.empty()) {
            if (!piecesFaults_.insert(fmt::format("{}:{}: {}", currentFile_, lineOf(at), message)).second) return;
            message += " (placed at " + placement_ + ")";
        }
        problems.push_back({currentFile_, lineOf(at), std::move(message)});
    }
    void problemAtLine(int line, std::string message) { problems.push_back({file_, line, std::move(message)}); }

    // Objects, templates and components, without field values: enough for paths and component types.
    void readStructure(const YAML::Node& root, const std::string& expectedName) {
        root_.reset(root);
        if (!root.IsMap()) {
            problem(root, "a scene file is a mapping with \"scene\", \"objects\" and \"templates\"");
            return;
        }
        KeyedMap top(root);
        // Pieces are only placed, never built on their own.
        if (auto* k = top.find("pieces"); k && !k->value.IsNull() && !k->value.IsSequence())
            problem(k->value, "pieces: expected a list of objects, got " + scalarText(k->value));
        if (auto* k = top.find("scene")) {
            if (!k->value.IsScalar() || k->value.Scalar() != expectedName)
                problem(k->value, fmt::format("scene name {} does not match the file name \"{}\"",
                                              scalarText(k->value), expectedName));
        }
        if (auto* k = top.find("resident")) {
            bool on = false;
            if (k->value.IsScalar() && YAML::convert<bool>::decode(k->value, on))
                scene_.setResident(on);
            else
                problem(k->value, "resident: expected true or false, got " + scalarText(k->value));
        }
        if (auto* k = top.find("objects")) readObjects(k->value, nullptr, false);
        if (auto* k = top.find("templates")) readObjects(k->value, nullptr, true);
        unknownKeys(top, "scene file");
    }

    // The written values of a field that names something, replacing what an earlier layer (the piece
    // under a placement's override) wrote there. A list gives one value an element; a flexible value
    // its constant.
    void noteNames(Component* component, const std::string& field, const FieldKind& kind, const YAML::Node& node) {
        if (!collectNames_) return;
        std::vector<NamedUse> found;
        auto add = [&](const YAML::Node& value) {
            if (value.IsScalar() && !value.Scalar().empty())
                found.push_back({kind, value.Scalar(), currentFile_, lineOf(value), field, placement_});
        };
        if (node.IsSequence()) {
            for (const auto& element : node) add(element);
        } else if (node.IsMap()) {
            const YAML::Node type = node["type"];
            if (!type.IsDefined() || (type.IsScalar() && type.Scalar() == "Constant")) add(node["value"]);
        } else {
            add(node);
        }
        const auto key = std::make_pair(component, field);
        auto [it, fresh] = usesAt_.emplace(key, uses_.size());
        if (fresh) uses_.emplace_back();
        uses_[it->second] = std::move(found);
    }
    // A load for the game needs none of them; the content check asks.
    void collectNames(bool on) { collectNames_ = on; }
    // Every value of a field that names something, in file order.
    std::vector<NamedUse> namedUses() const {
        std::vector<NamedUse> all;
        for (auto& u : uses_) all.insert(all.end(), u.begin(), u.end());
        return all;
    }

    void readFields() { walkLayers(FieldReader::Pass::Values); }
    void resolveReferences() { walkLayers(FieldReader::Pass::References); }
    void fieldsRead() {
        for (auto& p : components_) p.component->onFieldsRead();
    }

    // Components that check how their values fit together, once every reference holds.
    void checkLoaded() {
        std::vector<LoadProblem> found;
        for (auto& p : components_) {
            checkParameterUses(*p.component, found);
            if (auto* check = dynamic_cast<const LoadCheck*>(p.component.get())) check->checkLoaded(found);
        }
        for (auto& f : found) {
            auto it = std::find_if(components_.begin(), components_.end(),
                                   [&](auto& p) { return p.component.get() == f.component; });
            if (it == components_.end()) {
                problemAtLine(0, f.field + ": " + f.message);
                continue;
            }
            // The last layer that wrote the field says where it was written.
            YAML::Node at = it->node;
            currentFile_ = it->file;
            placement_ = it->layers.front().placedAt;
            for (auto layer = it->layers.rbegin(); layer != it->layers.rend(); ++layer) {
                if (!layer->fields.IsDefined() || layer->fields.IsNull()) continue;
                YAML::Node found = nodeAtPath(layer->fields, f.field);
                if (found.is(layer->fields) && layer + 1 != it->layers.rend()) continue;
                at.reset(found);
                currentFile_ = layer->file;
                placement_ = layer->placedAt;
                break;
            }
            problem(at, fmt::format("{}.{}: {}", it->where, f.field, f.message));
            currentFile_ = file_;
            placement_.clear();
        }
    }

    void afterLoad() {
        for (auto& p : components_) {
            AfterLoadWalker walker;
            p.component->reflect(walker);
            p.component->onAfterDeserialize();
        }
    }

    // A field's default path: none when it leads into a scene that is not loaded (a scene tried on its
    // own), else resolved as a written one, problems at the component's entry.
    void resolveDefault(const YAML::Node& fields, const std::string& field, const std::string& path,
                        ObjectRefSlot& slot, GameObject* owner) {
        const size_t colon = path.find(':');
        if (colon != std::string::npos && path[0] != '/' && path[0] != '.') {
            const std::string sceneName = path.substr(0, colon);
            if (sceneName != scene_.name() && !(otherScene_ && otherScene_(sceneName))) return;
        }
        YAML::Node at = fields;
        if (!at.IsDefined() || at.IsNull()) at.reset(currentEntry_);
        const size_t before = problems.size();
        if (!resolve(at, field, path, slot, owner))
            for (size_t i = before; i < problems.size(); ++i)
                problems[i].message += fmt::format(" (the default of the field, left out here)");
    }
    // A reference's text to its target; reports and answers false when it leads nowhere.
    bool resolve(const YAML::Node& at, const std::string& field, const std::string& text, ObjectRefSlot& slot,
                 GameObject* owner) {
        std::string_view rest = text;
        Scene* target = &scene_;
        if (!rest.empty() && rest[0] != '/' && rest[0] != '@' && rest[0] != '#' && rest[0] != '.') {
            const size_t colon = rest.find(':');
            if (colon == std::string_view::npos) {
                problem(at, fmt::format("{}: \"{}\" is not a reference (\"/Root/Child\", \"@Template\", "
                                        "\"scene:/Root\", \"./Child\" or \"#id\")",
                                        field, text));
                return false;
            }
            const std::string sceneName(rest.substr(0, colon));
            rest.remove_prefix(colon + 1);
            if (sceneName != scene_.name()) {
                target = otherScene_ ? otherScene_(sceneName) : nullptr;
                if (!target) {
                    problem(at, fmt::format("{}: \"{}\" leads into scene \"{}\", which is not there", field, text,
                                            sceneName));
                    return false;
                }
            }
        }
        const size_t hash = rest.find('#');
        const std::string_view path = rest.substr(0, hash);
        const std::string id = hash == std::string_view::npos ? std::string() : std::string(rest.substr(hash + 1));
        GameObject* object = nullptr;
        if (path.empty()) {
            if (target != &scene_ || hash == std::string_view::npos) {
                problem(at, fmt::format("{}: \"{}\" names no object", field, text));
                return false;
            }
            object = owner;
        } else if (path[0] == '.') {
            object = relativeTo(owner, path);
        } else {
            object = target->findByPath(path);
        }
        if (!object) {
            problem(at, fmt::format("{}: no object at \"{}\"", field, text));
            return false;
        }
        if (hash != std::string_view::npos) {
            if (!slot.isComponentRef()) {
                problem(at, fmt::format("{}: \"{}\" names a component, but the field wants an object", field, text));
                return false;
            }
            Component* component = nullptr;
            if (target == &scene_) {
                auto it = ids_.find(object);
                if (it != ids_.end())
                    if (auto c = it->second.find(id); c != it->second.end()) component = c->second;
            }
            if (!component) {
                problem(at, fmt::format("{}: no component with id \"{}\" on \"{}\"", field, id, object->path()));
                return false;
            }
            if (!slot.assignComponent(component)) {
                problem(at, fmt::format("{}: component \"{}\" is a {}, not a {}", field, id, component->className(),
                                        slot.targetTypeName()));
                return false;
            }
            return true;
        }
        if (!slot.assignObject(object)) {
            problem(at, fmt::format("{}: no {} on \"{}\"", field, slot.targetTypeName(), object->path()));
            return false;
        }
        return true;
    }

private:
    void unknownKeys(KeyedMap& map, const std::string& where) {
        for (auto& k : map.keys)
            if (!k.used) problem(k.key, fmt::format("unknown key \"{}\" in {}", k.name, where));
    }

    // "." is the object itself, ".." its parent, and the rest are children by name.
    static GameObject* relativeTo(GameObject* from, std::string_view path) {
        GameObject* at = from;
        size_t i = 0;
        while (at && i <= path.size()) {
            size_t end = path.find('/', i);
            if (end == std::string_view::npos) end = path.size();
            const std::string_view part = path.substr(i, end - i);
            if (part == "..") at = at->parent();
            else if (!part.empty() && part != ".") at = at->findChild(part);
            i = end + 1;
        }
        return at;
    }

    struct Piece {
        YAML::Node node;
        std::string file;
        std::string id;  // "file:Name", to find a piece that places itself
    };

    // A piece by its placement: "Name" in this file's pieces, "other:Name" in the pieces of other.yaml in
    // the same folder. Reports and answers nothing when there is none.
    std::optional<Piece> findPiece(const YAML::Node& value) {
        if (!value.IsScalar()) {
            problem(value, "piece: expected a piece name (\"Name\" or \"file:Name\"), got " + scalarText(value));
            return std::nullopt;
        }
        const std::string text = value.Scalar();
        const size_t colon = text.find(':');
        std::string file = currentFile_, name = text;
        if (colon != std::string::npos) {
            const std::string lib = text.substr(0, colon);
            name = text.substr(colon + 1);
            if (!isPlainName(lib) || lib.find_first_of("\\.") != std::string::npos) {
                problem(value, fmt::format("piece \"{}\": \"{}\" is not a file name of the scene folder", text, lib));
                return std::nullopt;
            }
            file = (std::filesystem::path(file_).parent_path() / (lib + ".yaml")).string();
        }
        const YAML::Node* root = file == file_ ? &root_ : pieceFile(value, file);
        if (!root) return std::nullopt;
        if (root->IsMap()) {
            const YAML::Node list = (*root)["pieces"];
            if (list.IsDefined() && list.IsSequence())
                for (const auto& piece : list)
                    if (piece.IsMap() && piece["name"].IsDefined() && piece["name"].IsScalar() &&
                        piece["name"].Scalar() == name)
                        return Piece{piece, file, file + ":" + name};
        }
        problem(value, fmt::format("no piece \"{}\" in {}", name, std::filesystem::path(file).filename().string()));
        return std::nullopt;
    }

    // Another file's contents, read once per build; null when it cannot be read.
    const YAML::Node* pieceFile(const YAML::Node& at, const std::string& file) {
        if (auto it = pieceFiles_.find(file); it != pieceFiles_.end()) return it->second ? &*it->second : nullptr;
        std::vector<SceneProblem> found;
        std::optional<YAML::Node> root;
        if (!std::filesystem::exists(file)) found.push_back({currentFile_, lineOf(at), "no piece file " + std::filesystem::path(file).filename().string()});
        else root = parseYamlFile(file, found, prefetch_);
        // Looking ahead for a name neither reports nor keeps a file that cannot be read, so that the
        // placement's own reading says why.
        if (quiet_ && !root) return nullptr;
        problems.insert(problems.end(), found.begin(), found.end());
        auto& slot = pieceFiles_.emplace(file, std::move(root)).first->second;
        return slot ? &*slot : nullptr;
    }

    // An object's name: its own, or the name of the piece it places.
    std::string objectName(const YAML::Node& node, int depth) {
        const YAML::Node name = node["name"];
        if (name.IsDefined()) return name.IsScalar() ? name.Scalar() : std::string();
        const YAML::Node placed = node["piece"];
        if (!placed.IsDefined() || depth > kMaxPieceDepth) return {};
        const std::string saved = currentFile_;
        std::string out;
        // The placement reports a missing piece itself, once.
        ++quiet_;
        if (auto piece = findPiece(placed)) {
            currentFile_ = piece->file;
            out = objectName(piece->node, depth + 1);
        }
        --quiet_;
        currentFile_ = saved;
        return out;
    }

    void readObjects(const YAML::Node& list, GameObject* parent, bool templates) {
        if (list.IsNull()) return;
        // An alias that holds itself would nest without end; no screen is built this deep.
        if (objectDepth_ >= kMaxObjectDepth) {
            problem(list, fmt::format("objects nested deeper than {} levels (an alias that holds itself?)", kMaxObjectDepth));
            return;
        }
        ++objectDepth_;
        struct Leave {
            int& depth;
            ~Leave() { --depth; }
        } leave{objectDepth_};
        if (!list.IsSequence()) {
            problem(list, "expected a list of objects, got " + scalarText(list));
            return;
        }
        for (const auto& node : list) {
            if (!node.IsMap()) {
                problem(node, "an object is a mapping with at least a \"name\"");
                continue;
            }
            const std::string name = objectName(node, 0);
            // A placement of a piece that is not there says so, rather than that it has no name.
            if (name.empty() && !node["name"].IsDefined() && node["piece"].IsDefined() && !findPiece(node["piece"]))
                continue;
            if (!isPlainName(name)) {
                problem(node, name.empty() ? std::string("an object needs a name")
                                           : fmt::format("object name \"{}\" may not contain / # : @", name));
                continue;
            }
            const bool taken = parent ? parent->findChild(name) != nullptr
                                      : scene_.findByPath((templates ? "@" : "/") + name) != nullptr;
            if (taken) {
                problem(node, fmt::format("two objects named \"{}\" in one place: paths would be ambiguous", name));
            }
            // Aliases repeat what they name: counted as they are expanded, so a few lines cannot ask for
            // millions of objects.
            if (++objectCount_ > kMaxObjectsPerFile) {
                if (objectCount_ == kMaxObjectsPerFile + 1)
                    problem(node, fmt::format("more than {} objects in one file", kMaxObjectsPerFile));
                return;
            }
            GameObject& object = parent ? scene_.createObject(name, parent)
                                 : templates ? scene_.createTemplate(name)
                                             : scene_.createObject(name);
            readObjectBody(node, object);
        }
    }

    // Everything of an object entry but its name. A placed piece is read first, then what the entry
    // adds or overrides.
    void readObjectBody(const YAML::Node& node, GameObject& object) {
        KeyedMap keys(node);
        keys.find("name");
        const std::string where = object.path();
        if (auto* k = keys.find("piece")) {
            if (auto piece = findPiece(k->value)) {
                if (std::find(placing_.begin(), placing_.end(), piece->id) != placing_.end() ||
                    placing_.size() >= size_t(kMaxPieceDepth)) {
                    problem(k->value, fmt::format("piece \"{}\" places itself", k->value.Scalar()));
                } else {
                    const std::string saved = currentFile_;
                    const std::string savedPlacement = placement_;
                    if (placement_.empty())
                        placement_ = fmt::format("{}:{}", std::filesystem::path(currentFile_).filename().string(),
                                                 lineOf(k->value));
                    currentFile_ = piece->file;
                    placing_.push_back(piece->id);
                    readObjectBody(piece->node, object);
                    placing_.pop_back();
                    currentFile_ = saved;
                    placement_ = savedPlacement;
                }
            }
        }
        if (auto* k = keys.find("tag")) {
            if (k->value.IsScalar())
                object.setTag(k->value.Scalar());
            else
                problem(k->value, where + ": tag: expected a string, got " + scalarText(k->value));
        }
        if (auto* k = keys.find("active")) {
            bool on = true;
            if (k->value.IsScalar() && YAML::convert<bool>::decode(k->value, on))
                object.setActive(on);
            else
                problem(k->value, where + ": active: expected true or false, got " + scalarText(k->value));
        }
        if (auto* k = keys.find("transform")) {
            FieldReader reader(*this, FieldReader::Pass::Values, &object);
            reader.walkRecord(k->value, where + " transform", [&] { object.transform().fields(reader); });
        }
        if (auto* k = keys.find("components")) readComponents(k->value, object);
        if (auto* k = keys.find("children")) readObjects(k->value, &object, false);
        if (auto* k = keys.find("set")) readOverrides(k->value, object);
        unknownKeys(keys, "object \"" + where + "\"");
    }

    // "set:" of a placement: each key finds a component below the placed object ("Child/Leaf#id", or a
    // class name after the "#" for the first component of that class), each value is a mapping of its
    // fields, applied over the piece's.
    void readOverrides(const YAML::Node& map, GameObject& object) {
        if (!map.IsMap()) {
            problem(map, "set: expected a mapping of \"path#component\" to fields, got " + scalarText(map));
            return;
        }
        for (const auto& entry : map) {
            const std::string key = entry.first.as<std::string>("");
            const size_t hash = key.find('#');
            if (hash == std::string::npos) {
                problem(entry.first, fmt::format("set: \"{}\" names no component (\"#id\", \"Child#id\" or "
                                                 "\"Child#Class\")",
                                                 key));
                continue;
            }
            GameObject* at = hash == 0 ? &object : relativeTo(&object, key.substr(0, hash));
            if (!at || at->scene() != object.scene()) {
                problem(entry.first, fmt::format("set: no object \"{}\" in \"{}\"", key.substr(0, hash), object.path()));
                continue;
            }
            const std::string name = key.substr(hash + 1);
            Component* target = nullptr;
            if (auto ids = ids_.find(at); ids != ids_.end())
                if (auto c = ids->second.find(name); c != ids->second.end()) target = c->second;
            if (!target)
                for (auto& c : at->components())
                    if (name == c->className()) {
                        target = c.get();
                        break;
                    }
            auto pending = target ? pendingIndex_.find(target) : pendingIndex_.end();
            if (pending == pendingIndex_.end()) {
                problem(entry.first, fmt::format("set: no component with id or class \"{}\" on \"{}\"", name, at->path()));
                continue;
            }
            components_[pending->second].layers.push_back({entry.second, currentFile_, placement_});
        }
    }

    void readComponents(const YAML::Node& list, GameObject& object) {
        if (list.IsNull()) return;
        if (!list.IsSequence()) {
            problem(list, "components: expected a list, got " + scalarText(list));
            return;
        }
        for (const auto& node : list) {
            if (!node.IsMap()) {
                problem(node, "a component is a mapping with a \"class\"");
                continue;
            }
            KeyedMap keys(node);
            auto* cls = keys.find("class");
            if (!cls || !cls->value.IsScalar()) {
                problem(node, fmt::format("a component on \"{}\" needs a class", object.path()));
                continue;
            }
            auto component = registry_.make(cls->value.Scalar());
            if (!component) {
                problem(cls->value, fmt::format("unknown class \"{}\"", cls->value.Scalar()));
                continue;
            }
            object.addComponent(component);
            const std::string where = object.path() + " " + component->className();
            if (auto* k = keys.find("id")) {
                if (!k->value.IsScalar() || !isPlainName(k->value.Scalar()))
                    problem(k->value, where + ": id: expected a plain name, got " + scalarText(k->value));
                else if (!ids_[&object].emplace(k->value.Scalar(), component.get()).second)
                    problem(k->value, fmt::format("two components with id \"{}\" on \"{}\"", k->value.Scalar(),
                                                  object.path()));
                else
                    component->setId(k->value.Scalar());
            }
            if (auto* k = keys.find("enabled")) {
                bool on = true;
                if (k->value.IsScalar() && YAML::convert<bool>::decode(k->value, on))
                    component->setEnabled(on);
                else
                    problem(k->value, where + ": enabled: expected true or false, got " + scalarText(k->value));
            }
            YAML::Node fields;
            if (auto* k = keys.find("fields")) fields = k->value;
            pendingIndex_[component.get()] = components_.size();
            components_.push_back(
                {component, &object, {{fields, currentFile_, placement_}}, node, currentFile_, where, {}});
            unknownKeys(keys, "component " + where);
        }
    }

    void walkLayers(FieldReader::Pass pass) {
        for (auto& p : components_) {
            std::map<std::string, size_t> replacedLists;
            if (pass == FieldReader::Pass::References) replacedLists = p.replacedLists;
            currentEntry_.reset(p.node);
            for (size_t i = 0; i < p.layers.size(); ++i) {
                currentFile_ = p.layers[i].file;
                placement_ = p.layers[i].placedAt;
                FieldReader reader(*this, pass, p.owner, i, &replacedLists, p.component.get());
                reader.walkRecord(p.layers[i].fields, p.where, [&] { p.component->reflect(reader); });
            }
            if (pass == FieldReader::Pass::Values) p.replacedLists = std::move(replacedLists);
        }
        currentFile_ = file_;
        placement_.clear();
    }

    const ClassRegistry& registry_;
    std::string file_;
    std::string currentFile_;
    YAML::Node root_;
    std::map<std::string, std::optional<YAML::Node>> pieceFiles_;
    Scene& scene_;
    int objectDepth_ = 0;
    int objectCount_ = 0;
    // The pieces being read, outermost first: a piece met again inside itself, as a placement or below
    // one of its children, places itself.
    std::vector<std::string> placing_;
    std::function<Scene*(const std::string&)> otherScene_;
    ScenePrefetch* prefetch_;  // where the pieces files may be parsed already
    std::vector<PendingComponent> components_;
    std::map<Component*, size_t> pendingIndex_;
    std::map<GameObject*, std::map<std::string, Component*>> ids_;
    bool collectNames_ = false;
    // While a piece is read or its fields walked: where it was placed in the scene's file.
    std::string placement_;
    std::set<std::string> piecesFaults_;
    int quiet_ = 0;  // while looking ahead for a name: its problems are met again when it is read
    YAML::Node currentEntry_;  // the component entry whose fields are being walked
    std::vector<std::vector<NamedUse>> uses_;
    std::map<std::pair<Component*, std::string>, size_t> usesAt_;
};

// ---- FieldReader ----

void FieldReader::problem(const YAML::Node& at, const std::string& message) { build_.problem(at, message); }

std::string FieldReader::fieldName(const char* name) const {
    const std::string& where = frames_.empty() ? std::string() : frames_.back().where;
    if (name[0] == '[') return where + name;
    return where.empty() ? std::string(name) : where + "." + name;
}

void FieldReader::walkRecord(const YAML::Node& node, const std::string& where, const std::function<void()>& walk) {
    Frame frame;
    frame.where = where;
    frame.node = node;
    if (!node.IsDefined() || node.IsNull()) {
        // Nothing authored: every field keeps its default, but the walk still reaches nested records.
        frame.kind = Frame::Kind::Map;
        frame.map = std::make_unique<KeyedMap>(YAML::Node(YAML::NodeType::Map));
    } else if (node.IsMap()) {
        frame.kind = Frame::Kind::Map;
        frame.map = std::make_unique<KeyedMap>(node);
    } else if (node.IsScalar()) {
        frame.kind = Frame::Kind::First;
    } else {
        if (pass_ == Pass::Values) problem(node, where + ": expected a mapping of fields, got " + scalarText(node));
        return;
    }
    frames_.push_back(std::move(frame));
    walk();
    Frame done = std::move(frames_.back());
    frames_.pop_back();
    if (pass_ == Pass::Values && done.map)
        for (auto& k : done.map->keys)
            if (!k.used) problem(k.key, fmt::format("{}: unknown field \"{}\"", where, k.name));
}

std::optional<YAML::Node> FieldReader::take(const char* name) {
    std::optional<YAML::Node> n = takeNode(name);
    // A field that names something: its written values go to the content check.
    if (!kindField_.empty()) {
        if (n && kindField_ == name && pass_ == Pass::Values && component_)
            build_.noteNames(component_, fieldName(name), kind_, *n);
        kindField_.clear();
    }
    return n;
}

std::optional<YAML::Node> FieldReader::takeNode(const char* name) {
    if (frames_.empty()) return std::nullopt;
    Frame& f = frames_.back();
    switch (f.kind) {
        case Frame::Kind::Map:
            if (auto* k = f.map->find(name)) return k->value;
            return std::nullopt;
        case Frame::Kind::Seq: {
            const size_t index = std::stoul(std::string(name + 1));
            const YAML::Node& seq = f.node;
            if (index < seq.size()) return seq[index];
            return std::nullopt;
        }
        case Frame::Kind::First:
            if (f.firstTaken) return std::nullopt;
            f.firstTaken = true;
            return f.node;
    }
    return std::nullopt;
}

template <class T>
void FieldReader::plain(const char* name, T& v, const char* expected) {
    auto n = take(name);
    if (!n || pass_ != Pass::Values) return;
    T out{};
    if (!n->IsScalar() || !YAML::convert<T>::decode(*n, out)) {
        problem(*n, fmt::format("{}: expected {}, got {}", fieldName(name), expected, scalarText(*n)));
        return;
    }
    // .nan and .inf are YAML numbers but no time, size or amount an author means.
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(out)) {
            problem(*n, fmt::format("{}: expected a finite number, got {}", fieldName(name), scalarText(*n)));
            return;
        }
    }
    v = out;
}

void FieldReader::visit(const char* name, std::string& v) {
    auto n = take(name);
    if (!n || pass_ != Pass::Values) return;
    if (n->IsNull()) v.clear();
    else if (n->IsScalar()) v = n->Scalar();
    else problem(*n, fmt::format("{}: expected a string, got {}", fieldName(name), scalarText(*n)));
}

void FieldReader::visit(const char* name, DateTime& v) {
    auto n = take(name);
    if (!n || pass_ != Pass::Values) return;
    std::optional<DateTime> t;
    if (n->IsScalar()) t = DateTime::parseIso(n->Scalar());
    if (!t) {
        problem(*n, fmt::format("{}: expected a UTC date-time like 2026-01-01T00:00:00Z, got {}", fieldName(name),
                                scalarText(*n)));
        return;
    }
    v = *t;
}

void FieldReader::visit(const char* name, EnumSlot& v) {
    auto n = take(name);
    if (!n || pass_ != Pass::Values) return;
    auto names = v.names();
    if (n->IsScalar())
        for (size_t i = 0; i < names.size(); ++i)
            if (n->Scalar() == names[i]) {
                v.setIndex(int(i));
                return;
            }
    std::string choices;
    for (size_t i = 0; i < names.size(); ++i) choices += (i ? ", " : "") + std::string(names[i]);
    problem(*n, fmt::format("{}: {} is not one of {}", fieldName(name), scalarText(*n), choices));
}

void FieldReader::visit(const char* name, ObjectRefSlot& v) {
    const bool hasDefault = defaultField_ == name;
    defaultField_.clear();
    auto n = take(name);
    if (!n) {
        // Left out: the field's default path, as if written, under the first layer only, so that a
        // piece's own value is not taken back by a placement that leaves the field alone.
        if (hasDefault && layer_ == 0 && pass_ == Pass::References && !frames_.empty())
            build_.resolveDefault(frames_.back().node, fieldName(name), defaultPath_, v, owner_);
        return;
    }
    if (n->IsNull()) {
        if (pass_ == Pass::References) v.reset();
        return;
    }
    if (!n->IsScalar()) {
        if (pass_ == Pass::Values)
            problem(*n, fmt::format("{}: expected a reference, got {}", fieldName(name), scalarText(*n)));
        return;
    }
    if (pass_ == Pass::References) build_.resolve(*n, fieldName(name), n->Scalar(), v, owner_);
}

void FieldReader::visit(const char* name, ListSlot& v) {
    auto n = take(name);
    if (!n) {
        // Absent: the list keeps its default, but its elements may hold references or records.
        return;
    }
    if (n->IsNull()) {
        if (pass_ == Pass::Values) v.resize(0);
        return;
    }
    if (!n->IsSequence()) {
        if (pass_ == Pass::Values)
            problem(*n, fmt::format("{}: expected a list, got {}", fieldName(name), scalarText(*n)));
        return;
    }
    const std::string path = fieldName(name);
    if (replacedLists_) {
        if (pass_ == Pass::Values) (*replacedLists_)[path] = layer_;
        else if (auto it = replacedLists_->find(path); it != replacedLists_->end() && it->second > layer_) return;
    }
    if (pass_ == Pass::Values) v.resize(n->size());
    Frame frame;
    frame.kind = Frame::Kind::Seq;
    frame.node = *n;
    frame.where = path;
    frames_.push_back(std::move(frame));
    const size_t count = std::min(v.size(), n->size());
    for (size_t i = 0; i < count; ++i) v.visitElement(i, *this);
    frames_.pop_back();
}

void FieldReader::visit(const char* name, StructSlot& v) {
    auto n = take(name);
    walkRecord(n ? *n : YAML::Node(), fieldName(name), [&] { v.visitFields(*this); });
}

}  // namespace

// ---- SceneLoader ----

SceneLoader::SceneLoader(const ClassRegistry& registry, std::string directory)
    : registry_(&registry), directory_(std::move(directory)) {}

std::string SceneLoader::fileFor(const std::string& sceneName) const { return directory_ + "/" + sceneName + ".yaml"; }

namespace {

std::string sceneNameOf(const std::string& file) { return std::filesystem::path(file).stem().string(); }

}  // namespace

std::vector<SceneProblem> SceneLoader::read(const std::string& file, Scene& scene,
                                            const std::function<Scene*(const std::string&)>& otherScene,
                                            std::vector<NamedUse>* uses) const {
    std::vector<SceneProblem> problems;
    auto root = parseYamlFile(file, problems, prefetch_.get());
    if (!root) return problems;
    SceneBuild build(*registry_, file, scene, otherScene, prefetch_.get());
    build.collectNames(uses != nullptr);
    try {
        build.readStructure(*root, sceneNameOf(file));
        build.readFields();
        build.resolveReferences();
        build.fieldsRead();
        if (build.problems.empty()) build.checkLoaded();
        if (build.problems.empty()) build.afterLoad();
    } catch (const YAML::Exception& e) {
        build.problemAtLine(e.mark.is_null() ? 0 : e.mark.line + 1, e.msg);
    }
    if (uses) {
        auto found = build.namedUses();
        uses->insert(uses->end(), found.begin(), found.end());
    }
    // A fault inside a piece is met once per placement; a designer needs to read it once.
    std::set<std::string> seen;
    std::vector<SceneProblem> once;
    for (auto& p : build.problems)
        if (seen.insert(p.text()).second) once.push_back(std::move(p));
    return once;
}

bool SceneLoader::load(Engine& engine, const std::string& sceneName, Scene& scene) const {
    // Scene names come from authored content; keep them inside the scene folder all the same.
    if (!isPlainName(sceneName) || sceneName.find_first_of("\\.") != std::string::npos) {
        engine.log().error(fmt::format("scene \"{}\" not loaded: not a scene name", sceneName));
        return false;
    }
    const std::string file = fileFor(sceneName);
    if (!std::filesystem::exists(file)) {
        engine.log().error(fmt::format("scene \"{}\" not loaded: no file {}", sceneName, file));
        return false;
    }
    auto problems = read(file, scene, [&engine](const std::string& name) -> Scene* {
        Scene* s = engine.findScene(name);
        return s && s->isLoaded() ? s : nullptr;
    });
    if (problems.empty()) return true;
    for (auto& p : problems) engine.log().error(p.text());
    engine.log().error(fmt::format("scene \"{}\" not loaded: {} problem{} in {}", sceneName, problems.size(),
                                   problems.size() == 1 ? "" : "s", file));
    return false;
}

Engine::SceneSource SceneLoader::source() const {
    SceneLoader copy = *this;
    return [copy](Engine& engine, const std::string& name, Scene& scene) { return copy.load(engine, name, scene); };
}

std::vector<SceneProblem> checkSceneFiles(const std::string& directory, const ClassRegistry& registry,
                                          const std::function<void(const Scene&)>& built,
                                          std::vector<NamedUse>* uses) {
    std::vector<SceneProblem> problems;
    std::vector<std::string> files;
    std::error_code ec;
    for (auto& entry : std::filesystem::directory_iterator(directory, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".yaml") files.push_back(entry.path().string());
    if (ec) {
        problems.push_back({directory, 0, "cannot read the scene folder: " + ec.message()});
        return problems;
    }
    std::sort(files.begin(), files.end());

    // Scenes are built into a scratch engine that is never stepped, so nothing awakes.
    ManualClock clock{DateTime::fromCivil(2026, 1, 1)};
    SeededRandom random{1};
    Log log;
    log.setStderr(false);
    Engine engine(clock, random, log);
    const SceneLoader loader(registry, directory);
    // Another scene, for references into it: built once from its own file, its own problems reported
    // when that file's turn comes.
    std::map<std::string, std::unique_ptr<Scene>> others;
    std::function<Scene*(const std::string&)> otherScene = [&](const std::string& name) -> Scene* {
        if (!isPlainName(name)) return nullptr;
        if (auto it = others.find(name); it != others.end()) return it->second.get();
        auto& slot = others[name];
        const std::string file = loader.fileFor(name);
        if (!std::filesystem::exists(file)) return nullptr;
        slot = std::make_unique<Scene>(engine, name);
        std::vector<SceneProblem> ignored;
        if (auto root = parseYamlFile(file, ignored)) {
            SceneBuild build(registry, file, *slot, nullptr);
            try {
                // Values too: the parameters its containers declare are checked against.
                build.readStructure(*root, name);
                build.readFields();
                build.fieldsRead();
            } catch (const YAML::Exception&) {
            }
        }
        return slot.get();
    };
    for (auto& file : files) {
        Scene scene(engine, sceneNameOf(file));
        auto found = loader.read(file, scene, otherScene, uses);
        if (found.empty() && built) built(scene);
        problems.insert(problems.end(), found.begin(), found.end());
    }
    return problems;
}

}  // namespace hm
