// Taps on scene objects for a run without a window: from the command line (--tap PATH) or from a
// script of timed taps (--tap-script FILE). Each tap goes through Engine::click, as a finger would.
//
// PATH is an object path, "/UI/TreeTap" (looked for in every loaded scene, the one kept across scenes
// first, which holds the seeds), "main:/UI/TreeTap" (in that scene), or "tag:shoku" (every active object
// with the tag, in the engine's order).
//
// A script has one tap per line: "SECONDS PATH [TIMES]", SECONDS after the start of the run (0 or more),
// TIMES taps in a row (default 1). Blank lines and lines starting with '#' are skipped.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace hm {

class Engine;
class GameObject;

struct ScriptedTap {
    double at = 0;  // seconds after the start of the run
    std::string path;
};

// True when the text names objects the way PATH does (rather than a window pixel "X,Y").
bool isObjectPath(const std::string& text);
// What is wrong with an object path that can name nothing ("tag:" without a tag, ":/UI" without a
// scene), as "wants ..."; empty when it is sound.
std::string objectPathProblem(const std::string& path);

// The taps of a script file, in the order they are to be made (a line's TIMES expanded, stable by
// time). On a fault: nullopt and `error` naming the file, the line and what is wrong with it.
std::optional<std::vector<ScriptedTap>> readTapScript(const std::string& file, std::string& error);
// The same for the script's text; `file` names it in the errors.
std::optional<std::vector<ScriptedTap>> parseTapScript(const std::string& text, const std::string& file,
                                                        std::string& error);
// Bounds of a script: its size, and its taps with every TIMES counted.
inline constexpr size_t kMostTapScriptBytes = 1 << 20;
inline constexpr size_t kMostScriptedTaps = 1'000'000;

// The objects PATH names now; none when nothing matches.
std::vector<GameObject*> resolveTapPath(Engine& engine, const std::string& path);

// Clicks every object PATH names; false (and a warning in the engine's log) when it names none.
bool tapPath(Engine& engine, const std::string& path);

}  // namespace hm
