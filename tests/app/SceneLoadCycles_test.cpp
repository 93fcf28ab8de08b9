/*
 * Writes small scene folders to disk, runs checkSceneLoadCycles over each and compares the
 * problems it returns, as text, with the expected ones. The scene texts are put together from one
 * helper, so the cases differ in the load's fields, its class and the scene it names. The last
 * test runs the same check over the shipped scenes and expects no problem.
 */
#include "app/authoring/SceneLoadCycles.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/ContentFolder.h"
#include "state/TempFolder.h"

namespace hm {
namespace {

// An object whose flowchart runs one load as it starts.
std::string loader(const std::string& fields, const std::string& cls = "FlowSceneLoad") {
    // The load stands on the third line of this text, and the expected line numbers rest on that:
    // 5 after `scene:` and `objects:`, 4 after `pieces:` alone, 6 with one more object before it.
    // A line added above the load shifts them all.
    return "  - name: Flow\n"
           "    components:\n"
           "      - {class: " + cls + ", id: load, fields: {" + fields + "}}\n"
           "      - {class: Flowchart, fields: {blocks: [{name: Open, onStart: true, commands: [\"#load\"]}]}}\n";
}

// Loads beside the loaded scenes that come back to their own scene are refused at the line of the load,
// with the cycle; a load in place of the others, or a chain that ends, is no cycle.
TEST(SceneLoadCyclesTest, ALoadBesideThatComesBackToItsSceneIsRefusedAtItsLine) {
    // A cycle is expected once for each load in it, told from that load's own scene: a, b and c
    // give three problems.
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, std::string>> files;
        std::vector<std::string> problems;  // "file:line: message" with the folder left out
    } cases[] = {
        {"itself",
         {{"self", "scene: self\nobjects:\n" + loader("Add: true, SceneName: self")}},
         {"self.yaml:5: FlowSceneLoad loads scene \"self\" beside itself: self -> self is a scene load cycle, which "
          "would never end"}},
        {"through two others, later",
         {{"a", "scene: a\nobjects:\n" + loader("Add: true, SceneName: b", "FlowSceneLoadAsync")},
          {"b", "scene: b\nobjects:\n" + loader("Add: true, SceneName: c")},
          {"c", "scene: c\nobjects:\n  - name: Other\n" + loader("Single: false, Add: true, SceneName: a")}},
         {"a.yaml:5: FlowSceneLoadAsync loads scene \"b\" beside \"a\", which it loads again: a -> b -> c -> a is a "
          "scene load cycle, which would never end",
          "b.yaml:5: FlowSceneLoad loads scene \"c\" beside \"b\", which it loads again: b -> c -> a -> b is a scene "
          "load cycle, which would never end",
          "c.yaml:6: FlowSceneLoad loads scene \"a\" beside \"c\", which it loads again: c -> a -> b -> c is a scene "
          "load cycle, which would never end"}},
        {"from a piece of another file",
         {{"lib", "pieces:\n" + loader("Add: true, SceneName: host")},
          {"host", "scene: host\nobjects:\n  - {piece: lib:Flow}\n"}},
         {"lib.yaml:4: FlowSceneLoad loads scene \"host\" beside itself: host -> host is a scene load cycle, which "
          "would never end"}},
        {"in place of itself, or a chain that ends",
         {{"again", "scene: again\nobjects:\n" + loader("Single: true, SceneName: again")},
          {"first", "scene: first\nobjects:\n" + loader("Add: true, SceneName: second")},
          {"second", "scene: second\nobjects:\n" + loader("Add: true, SceneName: again")}},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, so scenes of an earlier case cannot join in.
        test::TempFolder dir;
        // The stream is a temporary, closed at the end of the statement, so the text is on disk
        // before the check reads it.
        for (auto& [name, text] : c.files) std::ofstream(dir / (std::string(name) + ".yaml")) << text;
        std::vector<std::string> found;
        for (const ContentProblem& p : checkSceneLoadCycles(dir.path().string()))
            found.push_back(p.text().substr(dir.path().string().size() + 1));
        // Order and number count too; an empty list means no problem may be found.
        EXPECT_EQ(found, c.problems);
    }
}

TEST(SceneLoadCyclesTest, TheShippedScenesHaveNone) {
    EXPECT_EQ(checkSceneLoadCycles(ContentFolder::defaultRoot() + "/scenes").size(), 0u);
}

}  // namespace
}  // namespace hm
