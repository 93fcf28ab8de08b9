/*
 * Checks the comparison between the classes a registry knows and the classes that scene files
 * place, with the exceptions listed in unplaced.yaml. One test runs it over the real content
 * folder with the full game registry and expects no problems. The other writes a tiny content
 * folder of its own, registers three classes by hand and pins both the raw placement result and
 * the exact messages built from it.
 */
#include "app/authoring/UnplacedClasses.h"

#include <gtest/gtest.h>

#include "app/GameClasses.h"
#include "data/TempDir.h"
#include "platform/params/ParameterContainer.h"
#include "platform/graphs/fsm/SetParameter.h"
#include "platform/graphs/fsm/StateMachine.h"

namespace hm {
namespace {

// Every class the game registers is placed by a shipped scene, or content/unplaced.yaml says why not.
TEST(UnplacedClassesTest, EveryShippedClassIsPlacedOrHasItsReason) {
    ClassRegistry classes;
    registerGameClasses(classes);
    const std::string content = std::string(HOLLOWMERE_SOURCE_DIR) + "/content";
    const std::vector<std::string> problems = checkUnplaced(content, classes);
    std::string all;
    // Joins the problems so that a failure prints them all at once, one per line.
    for (const std::string& p : problems) all += p + "\n";
    EXPECT_TRUE(problems.empty()) << all;
}

TEST(UnplacedClassesTest, AMissingReasonAStaleOneAndAnUnknownNameAreEachSaid) {
    test::TempDir dir;
    dir.write("scenes/one.yaml", "scene: one\nobjects:\n  - name: A\n    components:\n      - class: ParameterContainer\n");
    // The example places StateMachine, which therefore still counts as unplaced.
    dir.write("scenes/demo.yaml", "scene: demo\nobjects:\n  - name: A\n    components:\n      - class: StateMachine\n");
    const std::string list = dir.write("unplaced.yaml",
                                       "examples: [demo]\n"
                                       "classes:\n"
                                       "  StateMachine: \"only the example uses it\"\n"
                                       "  ParameterContainer: \"stale\"\n"
                                       "  Nope: \"gone\"\n");
    ClassRegistry classes;
    classes.add<ParameterContainer>();
    classes.add<StateMachine>();
    // Registered but neither placed nor listed, so this class gives the message about a missing
    // reason.
    classes.add<SetParameter>(ClassKind::StateBehaviour);
    const ClassPlacement placement = placeClasses(dir.path.string(), classes);
    EXPECT_EQ(placement.unplaced, (std::vector<std::string>{"SetParameter", "StateMachine"}));
    // StateMachine gives no message, because its listed reason covers it. The vectors are compared
    // in order: the missing reason first, then the unknown name, then the stale entry, although
    // the stale one stands higher in the list.
    EXPECT_EQ(checkUnplaced(dir.path.string(), classes),
              (std::vector<std::string>{
                  list + ": SetParameter is placed in no shipped scene and has no reason here",
                  list + ":5: Nope is not a class the game registers",
                  list + ":4: ParameterContainer is placed now (in one): take it out of this list",
              }));
}

}  // namespace
}  // namespace hm
