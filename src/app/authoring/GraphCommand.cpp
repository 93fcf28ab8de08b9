/*
 * Turns the state machines and flowcharts of a scene into indented text and Graphviz source.
 * describeGraphs reads the scene and the scenes it refers to, picks the objects, and hands each
 * graph to one GraphWriter, which grows the text and the dot source side by side. For each
 * behaviour or command, viewOf walks the field list with different collectors and sorts what it
 * finds into links, parameters and plain fields. The command then prints the text and, when asked,
 * writes the source or has the dot program draw it.
 */
#include "app/authoring/GraphCommand.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <ostream>
#include <set>

#include "app/CommandLine.h"
#include "app/authoring/ContentCommand.h"
#include "app/GameClasses.h"
#include "platform/core/ContentFolder.h"
#include "platform/params/ParameterReference.h"
#include "platform/core/Scene.h"
#include "platform/load/SceneLoader.h"
#include "platform/graphs/flow/Call.h"
#include "platform/graphs/flow/Flowchart.h"
#include "platform/graphs/fsm/StateMachine.h"

// Handed to posix_spawnp so that dot runs with this process's own environment; POSIX leaves the
// declaration to the program.
extern char** environ;

namespace hm {

namespace {

namespace fs = std::filesystem;

// A reference as a scene file writes it: "/UI/Text" or "@Seed" in the graph's own scene, "system:/Importer"
// in another; a component with an id gets "#id".
std::string referenceText(const ObjectRefSlot& slot, const Scene* own) {
    // A slot with no object reads "none". The scene's name goes in front when the target's scene
    // is not own, so a null own puts it before any target that has a scene. An object at /Importer
    // in scene system, with a component id of main, gives "system:/Importer#main".
    const GameObject* o = slot.targetObject();
    if (!o) return "none";
    std::string text = o->scene() && o->scene() != own ? o->scene()->name() + ":" + o->path() : o->path();
    if (const Component* c = slot.targetComponent(); c && !c->id().empty()) text += "#" + c->id();
    return text;
}

// One authored value of a component, by its field path ("states[0].name", "value.parameter.container").
struct FlatField {
    std::string path;
    std::string text;
    std::string meaning;
};

// Walks a component's field list into one line a value, as the scene file would write it, and keeps
// each field's meaning.
class FieldFlattener final : public FieldPathWalker {
public:
    explicit FieldFlattener(const Scene* own) : own_(own) {}
    std::vector<FlatField> fields;
    std::map<std::string, std::string> meanings;  // by field path, records and lists too

    // Has to come before the visit of the same field, since add looks the meaning up at the moment
    // the value is added. The full path is the key, so fields of the same name in different
    // records stay apart.
    void describe(const char* name, const char* meaning) override { meanings[path(name)] = meaning; }
    void visit(const char* name, int& v) override { add(name, std::to_string(v)); }
    void visit(const char* name, bool& v) override { add(name, v ? "true" : "false"); }
    void visit(const char* name, float& v) override { add(name, fmt::format("{}", v)); }
    void visit(const char* name, double& v) override { add(name, fmt::format("{}", v)); }
    void visit(const char* name, std::string& v) override { add(name, v.empty() ? "\"\"" : v); }
    void visit(const char* name, DateTime& v) override { add(name, v.toIso()); }
    void visit(const char* name, ObjectRefSlot& v) override { add(name, referenceText(v, own_)); }
    void visit(const char* name, EnumSlot& v) override {
        const auto names = v.names();
        // An index outside the names gives "?" rather than reading past the list; it is tested for
        // below zero before the cast to an unsigned type.
        add(name, v.index() >= 0 && size_t(v.index()) < names.size() ? names[size_t(v.index())] : "?");
    }
    void visit(const char* name, ListSlot& list) override {
        // An empty list has no elements to walk, so it gets a line of its own. Without it, a list
        // emptied in the scene file would leave no trace where the class's default has entries.
        if (list.size() == 0) add(name, "[]");
        FieldPathWalker::visit(name, list);
    }
    using FieldPathWalker::visit;

private:
    void add(const char* name, std::string text) {
        const std::string p = path(name);
        const auto m = meanings.find(p);
        fields.push_back({p, std::move(text), m == meanings.end() ? "" : m->second});
    }
    const Scene* own_;
};

// What a graph part says: its fields that differ from its class's defaults, its links, and the
// parameters it reads (flexible values bound to one) or names directly, each with its field's meaning.
struct PartView {
    std::string name;                                        // "#grown CompareParameterTransition"
    std::vector<std::string> fields;                         // "comparison: Greater"
    std::vector<std::pair<std::string, std::string>> links;  // field, state
    std::vector<std::string> reads;                          // "@Seed.MyTap (value)"
    std::vector<std::string> names;                          // "@Seed.TimeSpan (parameter: the parameter added to)"
};

// "value.parameter.container" gives "value.parameter", and "states[0].name" gives "states[0]",
// index included. A path without a dot gives an empty string, which viewOf takes to mean a
// top-level field.
std::string parentOf(const std::string& path) {
    const size_t dot = path.rfind('.');
    return dot == std::string::npos ? std::string() : path.substr(0, dot);
}
// The prefix must be followed by a dot or a bracket, so "value" covers "value.type" and "value[0]"
// but not "valueScale".
bool under(const std::string& path, const std::string& prefix) {
    return path == prefix || path.rfind(prefix + ".", 0) == 0 || path.rfind(prefix + "[", 0) == 0;
}

// Passes over the part three times, for values, links and parameter uses, and once over a fresh
// instance of its class for the defaults. The order matters: links and parameters are taken first
// and their paths noted in shown, so that the last loop can leave them out of the plain fields.
PartView viewOf(Component& part, const ClassRegistry& classes, const Scene* own) {
    PartView view;
    view.name = graphPartName(part);
    FieldFlattener flat(own);
    part.reflect(flat);
    std::map<std::string, std::string> defaults, byPath;
    // If the class cannot be made, defaults stays empty and no field is left out for being equal
    // to its default.
    if (auto fresh = classes.make(part.className())) {
        FieldFlattener d(nullptr);
        fresh->reflect(d);
        for (const FlatField& f : d.fields) defaults[f.path] = f.text;
    }
    for (const FlatField& f : flat.fields) byPath[f.path] = f.text;
    auto meaning = [&](const std::string& field) {
        const auto m = flat.meanings.find(field);
        return m == flat.meanings.end() || m->second.empty() ? field : field + ": " + m->second;
    };

    // Links and parameter references are found by the collectors the load checks use.
    std::set<std::string> shown;  // paths told in another form than their fields
    StateLinkCollector links;
    part.reflect(links);
    for (auto& l : links.found) {
        // An unset link is not listed, but its path is still marked, so it does not turn up below
        // as a plain field.
        if (!l.link->empty()) view.links.push_back({l.field, l.link->to});
        shown.insert(l.field);
    }
    ParameterUseCollector uses;
    part.reflect(uses);
    for (auto& r : uses.references) {
        // Marked before the validity test, so the parts of an unset reference stay out of the
        // plain fields too.
        shown.insert(r.field);
        if (!r.reference->valid()) continue;
        const std::string text = referenceText(r.reference->container, own) + "." + r.reference->name;
        // A flexible value bound to a parameter ("{type: Parameter, parameter: ...}") reads it.
        if (const std::string flexible = parentOf(r.field);
            !flexible.empty() && r.field == flexible + ".parameter" && byPath[flexible + ".type"] == "Parameter") {
            // With "value.type" at Parameter and the reference at "value.parameter", parentOf
            // gives "value", and the line reads "@Seed.MyTap (value)" when that field has no
            // meaning of its own. Marking "value" as shown then hides its type and its other
            // members from the plain fields.
            view.reads.push_back(fmt::format("{} ({})", text, meaning(flexible)));
            shown.insert(flexible);
        } else {
            view.names.push_back(fmt::format("{} ({})", text, meaning(r.field)));
        }
    }
    // These uses name a list of parameters in one container, so they share a line: the container,
    // the names with commas between them, then the field's meaning.
    for (auto& u : uses.uses) {
        std::string list;
        for (const ParameterName& n : u.names->names) list += (list.empty() ? "" : ", ") + std::string(n.name);
        view.names.push_back(fmt::format("{}: {} ({})", referenceText(*u.slot, own), list, meaning(u.field)));
        shown.insert(u.field);
    }
    for (const FlatField& f : flat.fields) {
        if (std::any_of(shown.begin(), shown.end(), [&](const std::string& s) { return under(f.path, s); })) continue;
        // A flexible constant is written as its value, even the default one: it is what a comparison or a
        // sum works with.
        const std::string parent = parentOf(f.path);
        // From "value.type" at Constant and "value.value" at 3, the type line is dropped and the
        // other becomes "value: 3". Other members of such a value that are not in shown are
        // written under their full path, default or not.
        const bool constant = !parent.empty() && byPath[parent + ".type"] == "Constant";
        if (auto d = defaults.find(f.path); !constant && d != defaults.end() && d->second == f.text) continue;
        if (!parent.empty() && f.path == parent + ".type" && f.text == "Constant") continue;
        if (constant && f.path == parent + ".value") {
            view.fields.push_back(fmt::format("{}: {}", parent, f.text));
            continue;
        }
        view.fields.push_back(fmt::format("{}: {}", f.path, f.text));
    }
    return view;
}

// Escapes a string for use between double quotes in dot. A newline becomes \l, which ends a label
// line and aligns it to the left, so two lines a and b come out as a\lb.
std::string dotText(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n') {
            out += "\\l";
            continue;
        }
        out += c;
    }
    return out;
}

// Appends to text and dot with each call, so the graphs appear in the order of the calls. It adds
// subgraphs only: the caller writes the digraph's opening before them and the closing brace after.
// It holds references to the registry and the scene, which must outlive it.
class GraphWriter {
public:
    GraphWriter(const ClassRegistry& classes, const Scene& scene) : classes_(classes), scene_(scene) {}
    std::string text, dot;

    void machine(StateMachine& m) {
        const std::string where = graphPlace(m.gameObject());
        // A machine that names no start is shown as starting in its first state; if it has no
        // states either, the name stays empty.
        const std::string start = m.startState.empty() && !m.states.empty() ? m.states.front().name : m.startState;
        text += fmt::format("{} StateMachine{}: {} states, starting in {}\n", where,
                            m.id().empty() ? "" : " #" + m.id(), m.states.size(), start);
        // Machines and flowcharts draw from one counter, so no two clusters in the picture share a
        // number.
        const int cluster = clusters_++;
        dot += fmt::format("  subgraph cluster_{} {{\n    label=\"{} StateMachine\";\n", cluster, dotText(where));
        // The cluster number is part of the node's id, so states of the same name in two machines
        // stay two nodes, such as "m0:Idle" and "m1:Idle".
        auto node = [&](const std::string& state) { return fmt::format("\"m{}:{}\"", cluster, dotText(state)); };
        std::string edges;
        for (const State& s : m.states) {
            text += fmt::format("  state {}{}\n", s.name, s.name == start ? " (start)" : "");
            std::string label = s.name + (s.name == start ? " (start)" : "") + "\n";
            for (auto& ref : s.behaviours) {
                StateBehaviour* b = ref.get();
                if (!b) continue;
                PartView v = viewOf(*b, classes_, &scene_);
                part(v, "    ");
                label += "  " + v.name + "\n";
                for (auto& [field, to] : v.links) {
                    const std::string target = to == StateLink::kPrevious ? "(previous)" : to;
                    text += fmt::format("      {} -> {}\n", field, target);
                    // The edge is labelled with the behaviour that makes the transition, by its id
                    // or, lacking one, by its class, so that it can be matched to a line in the
                    // state's label.
                    edges += fmt::format("    {} -> {} [label=\"{}\"];\n", node(s.name), node(target),
                                         dotText(b->id().empty() ? b->className() : "#" + b->id()));
                }
            }
            dot += fmt::format("    {} [label=\"{}\"{}];\n", node(s.name), dotText(label),
                               s.name == start ? ", penwidth=2" : "");
        }
        // The edges were held back in a string, which lets this test see whether one leads to the
        // previous state. Only then is the machine's single dashed node for it written.
        if (edges.find("(previous)") != std::string::npos)
            dot += fmt::format("    {} [label=\"(the state before)\", shape=ellipse, style=dashed];\n", node("(previous)"));
        dot += edges + "  }\n";
    }

    void flowchart(Flowchart& f) {
        const std::string where = graphPlace(f.gameObject());
        text += fmt::format("{} Flowchart{}: {} blocks\n", where, f.id().empty() ? "" : " #" + f.id(), f.blocks.size());
        for (const FlowVariable& v : f.variables) {
            FieldFlattener flat(&scene_);
            // Walking the field list takes a reference that can be written to, so a copy stands in
            // for the const variable. The walk puts "variable." before each path, and the loop
            // below cuts it off again.
            FlowVariable copy = v;
            flat("variable", copy);
            std::string values;
            for (const FlatField& ff : flat.fields)
                values += (values.empty() ? "" : ", ") + ff.path.substr(std::string("variable.").size()) + ": " + ff.text;
            text += "  variable " + values + "\n";
        }
        const int cluster = clusters_++;
        dot += fmt::format("  subgraph cluster_{} {{\n    label=\"{} Flowchart\";\n", cluster, dotText(where));
        auto node = [&](const std::string& block) { return fmt::format("\"f{}:{}\"", cluster, dotText(block)); };
        std::string edges;
        for (const Block& b : f.blocks) {
            // A block may be started in both ways: with onStart set and the message Go, the text
            // reads (on start, message "Go").
            std::string starts;
            if (b.onStart) starts += "on start";
            if (!b.message.empty()) starts += (starts.empty() ? "" : ", ") + fmt::format("message \"{}\"", b.message);
            text += fmt::format("  block {}{}\n", b.name, starts.empty() ? "" : " (" + starts + ")");
            std::string label = b.name + (starts.empty() ? "" : " (" + starts + ")") + "\n";
            for (auto& ref : b.commands) {
                Command* c = ref.get();
                if (!c) continue;
                PartView v = viewOf(*c, classes_, &scene_);
                part(v, "    ");
                label += "  " + v.name + "\n";
                // An edge is drawn only for a Call that names a block. The commands within a block
                // need none, as the label lists them in order.
                if (auto* call = dynamic_cast<Call*>(c); call && !call->block.empty())
                    edges += fmt::format("    {} -> {} [label=\"Call\"];\n", node(b.name), node(call->block));
            }
            dot += fmt::format("    {} [label=\"{}\"{}];\n", node(b.name), dotText(label), b.onStart ? ", penwidth=2" : "");
            if (!b.message.empty()) {
                // The id is built from the cluster and the message, so blocks of one flowchart
                // that wait for the same message hang from a single ellipse.
                const std::string message = fmt::format("\"f{}:message {}\"", cluster, dotText(b.message));
                dot += fmt::format("    {} [label=\"message \\\"{}\\\"\", shape=ellipse];\n", message, dotText(b.message));
                edges += fmt::format("    {} -> {};\n", message, node(b.name));
            }
        }
        dot += edges + "  }\n";
    }

private:
    void part(const PartView& v, const std::string& indent) {
        text += indent + v.name + "\n";
        for (const std::string& f : v.fields) text += indent + "    " + f + "\n";
        for (const std::string& r : v.reads) text += indent + "    reads " + r + "\n";
        for (const std::string& n : v.names) text += indent + "    uses " + n + "\n";
    }
    const ClassRegistry& classes_;
    const Scene& scene_;
    int clusters_ = 0;
};

// The scenes of a folder built as the content check builds them: read, references resolved, nothing awoken.
class SceneReading {
public:
    // The log is kept off stderr, which the command uses for its own errors; what goes wrong in a
    // scene file is handed back by scene() instead.
    SceneReading(const ClassRegistry& classes, const std::string& dir) : loader_(classes, dir) { log_.setStderr(false); }

    // Gives a scene already in the map, or reads it and the scenes it refers to, through a
    // callback that calls this method again. Only the problems of the scene asked for are handed
    // back: the callback passes no list, so those of scenes reached by reference are dropped. Null
    // when the name is not a plain one or has no file.
    Scene* scene(const std::string& name, std::vector<SceneProblem>* problems = nullptr) {
        if (auto it = scenes_.find(name); it != scenes_.end()) return it->second.get();
        // References name scenes of this folder only ("system:/Importer").
        if (name.empty() || name.find_first_of("/\\.:#@") != std::string::npos) return nullptr;
        const std::string file = loader_.fileFor(name);
        if (!fs::is_regular_file(file)) return nullptr;
        // The scene goes into the map before it is read. When two scenes refer to each other, the
        // inner call finds this one half built and returns it instead of recursing without end.
        // That recursion may add entries while slot is held, which std::map allows, since
        // inserting leaves references to its elements valid.
        auto& slot = scenes_[name];
        slot = std::make_unique<Scene>(engine_, name);
        auto found = loader_.read(file, *slot, [this](const std::string& other) { return scene(other); });
        if (problems) *problems = std::move(found);
        return slot.get();
    }

private:
    // Members are built in this order and destroyed in reverse. The engine is given the clock, the
    // random source and the log, so they stand above it; the scenes are made with the engine, so
    // they come last and go first. The fixed date and seed make each reading start alike.
    ManualClock clock_{DateTime::fromCivil(2026, 1, 1)};
    SeededRandom random_{1};
    Log log_;
    Engine engine_{clock_, random_, log_};
    SceneLoader loader_;
    std::map<std::string, std::unique_ptr<Scene>> scenes_;
};

std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}

// Runs Graphviz's dot on the source, writing `file` in `format`; empty when done, else why not.
std::string renderDot(const std::string& dot, const std::string& format, const std::string& file) {
    // mkstemp writes the chosen name over the X's in place, so the string has to be writable. It
    // also creates the file at once, which keeps two runs from picking the same name.
    std::string source = (fs::temp_directory_path() / "hollowmere-graph-XXXXXX").string();
    const int fd = ::mkstemp(source.data());
    if (fd < 0) return "cannot write the graph's source for dot";
    ::close(fd);
    std::ofstream(source) << dot;
    // The arguments go to dot as they are, through no shell.
    const std::string type = "-T" + format;
    std::vector<std::string> args = {"dot", type, "-o", file, source};
    // These pointers lead into the strings of args, so args must not change or go away before the
    // spawn. The list has to end in a null pointer.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = ::posix_spawnp(&pid, "dot", nullptr, nullptr, argv.data(), environ);
    int status = 0;
    // dot reads the source while it runs, so the wait comes before the removal. The removal in
    // turn comes before the error returns, so a failed drawing does not leave the temporary file
    // behind.
    if (spawned == 0) ::waitpid(pid, &status, 0);
    fs::remove(source);
    if (spawned != 0) return "cannot run Graphviz's dot (the Debian package graphviz)";
    // A process ended by a signal has no exit code, so WIFEXITED is asked before the code is read.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return fmt::format("dot could not draw {}", file);
    return {};
}

}  // namespace

// Splits the target at its first colon: "main:@Seed" gives scene main and object "@Seed", while
// "main" and "main:" both stand for the whole scene. usage is set to true at the start and turned
// to false only where the scene cannot be read, so the other early returns can leave it as it is.
std::optional<GraphDescription> describeGraphs(const std::string& contentDir, const std::string& target,
                                               std::string& error, bool& usage) {
    const size_t colon = target.find(':');
    const std::string sceneName = target.substr(0, colon);
    const std::string objectPath = colon == std::string::npos ? std::string() : target.substr(colon + 1);
    usage = true;
    const std::vector<std::string> scenes = sceneNames(contentDir);
    if (std::find(scenes.begin(), scenes.end(), sceneName) == scenes.end()) {
        error = fmt::format("no scene \"{}\" in {}/scenes; the scenes are: {}", sceneName, contentDir, joined(scenes));
        return std::nullopt;
    }
    ClassRegistry classes;
    registerGameClasses(classes);
    SceneReading reading(classes, (fs::path(contentDir) / "scenes").string());
    std::vector<SceneProblem> problems;
    Scene* scene = reading.scene(sceneName, &problems);
    // A scene with problems is refused even when an object was built for it, and its problems
    // follow the message, one a line.
    if (!scene || !problems.empty()) {
        usage = false;
        error = fmt::format("scene \"{}\" cannot be read (hollowmere content check lists its problems)", sceneName);
        for (const SceneProblem& p : problems) error += "\n" + p.text();
        return std::nullopt;
    }
    // The objects whose graphs are shown, and every object that holds one, for a path that finds none.
    std::vector<GameObject*> tops;
    std::vector<std::string> withGraphs;
    auto collect = [&](GameObject& o) {
        if (o.getComponent<StateMachine>() || o.getComponent<Flowchart>()) withGraphs.push_back(o.path());
    };
    for (auto* list : {&scene->roots(), &scene->templates()})
        for (auto& o : *list) {
            o->forEachInTree(collect);
            // Each top stands for its whole tree, so the roots and templates are enough; adding
            // objects below them as well would show their graphs twice.
            if (objectPath.empty()) tops.push_back(o.get());
        }
    if (!objectPath.empty()) {
        GameObject* o = scene->findByPath(objectPath);
        if (!o) {
            error = fmt::format("no object \"{}\" in scene {}; the objects with graphs there are: {}", objectPath,
                                sceneName, withGraphs.empty() ? "none" : joined(withGraphs));
            return std::nullopt;
        }
        tops.push_back(o);
    }
    GraphWriter writer(classes, *scene);
    writer.dot = "digraph graphs {\n  rankdir=LR;\n  node [shape=box, fontname=\"Noto Sans CJK JP\", fontsize=10];\n"
                 "  edge [fontname=\"Noto Sans CJK JP\", fontsize=9];\n";
    int graphs = 0;
    for (GameObject* top : tops)
        top->forEachInTree([&](GameObject& o) {
            for (StateMachine* m : o.getComponents<StateMachine>()) {
                writer.machine(*m);
                ++graphs;
            }
            for (Flowchart* f : o.getComponents<Flowchart>()) {
                writer.flowchart(*f);
                ++graphs;
            }
        });
    writer.dot += "}\n";
    // Only the text gets this line. The dot source is still a complete digraph, just without
    // clusters, so a picture can be asked for all the same.
    if (graphs == 0) writer.text = fmt::format("{}: no state machine or flowchart\n", target);
    return GraphDescription{writer.text, writer.dot};
}

// Needs the target as its first argument, since front() is not valid on an empty list. The text is
// printed before a file is tried, so it is there even when drawing fails. The flags may be
// combined, and the first failure ends the command.
int runContentGraph(const Invocation& inv) {
    std::string error;
    bool usage = false;
    const auto graphs = describeGraphs(ContentFolder::defaultRoot(), inv.args.front(), error, usage);
    if (!graphs) {
        *inv.err << "hollowmere content graph: " << error << "\n";
        return usage ? kExitUsage : 1;
    }
    *inv.out << graphs->text;
    if (inv.has("--dot")) {
        std::ofstream file(inv.text("--dot"));
        file << graphs->dot;
        // A failed open or write leaves the stream in a failed state, so this one test after the
        // flush covers both.
        if (!file.flush()) {
            *inv.err << "hollowmere content graph: " << inv.text("--dot") << " cannot be written\n";
            return 1;
        }
    }
    for (const char* format : {"svg", "png"})
        if (const std::string flag = std::string("--") + format; inv.has(flag)) {
            if (const std::string why = renderDot(graphs->dot, format, inv.text(flag)); !why.empty()) {
                *inv.err << "hollowmere content graph: " << why << "\n";
                return 1;
            }
        }
    return 0;
}

}  // namespace hm
