// `hollowmere content graph SCENE[:OBJECT]`: what the state machines and flowcharts of a scene (or of
// one object and the objects below it) do, read from the scene file through the classes' field lists:
// each machine's states, the behaviours in them with their ids, classes and authored fields, the
// transitions their links make and the parameters they name; each flowchart's blocks, what starts them
// and their commands. As text, and as a Graphviz picture with --dot, --svg or --png.
#pragma once
#include <optional>
#include <string>

namespace hm {

struct Invocation;

struct GraphDescription {
    std::string text;
    std::string dot;  // Graphviz source of the same
};

// The graphs of `target` ("main", "main:@Seed", "main:/Screens") in the scenes of contentDir. None on a
// fault, with `error` naming it; `usage` says whether the fault is the target (no such scene or object),
// answered with the names there are, or the scene file.
std::optional<GraphDescription> describeGraphs(const std::string& contentDir, const std::string& target,
                                               std::string& error, bool& usage);

int runContentGraph(const Invocation& inv);

}  // namespace hm
