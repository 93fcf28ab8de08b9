#include "app/authoring/GraphCommand.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "app/CommandLine.h"
#include "platform/core/ContentFolder.h"
#include "platform/graphs/fsm/StateMachine.h"
#include "support/ShippedGame.h"

namespace hm {
namespace {

// The seed's machines as the shipped game loads them: the template main:@Seed.
std::vector<StateMachine*> seedMachines(test::ShippedGame& game) {
    GameObject* seed = game.find("main", "@Seed");
    EXPECT_TRUE(seed);
    return seed ? seed->getComponents<StateMachine>() : std::vector<StateMachine*>{};
}

// The text names every state of the seed's machines with each behaviour the loaded seed holds there, in
// order, and the picture's source has the transitions; both come from the field lists, so a state or a
// behaviour the game loads can never be missing from them.
TEST(ContentGraphTest, TheSeedsMachinesShowEveryStateWithItsBehavioursTransitionsAndParameters) {
    test::ShippedGame game;
    game.launch(DateTime::fromCivil(2026, 3, 1, 9), 1);
    std::string error;
    bool usage = false;
    const auto graphs = describeGraphs(ContentFolder::defaultRoot(), "main:@Seed", error, usage);
    ASSERT_TRUE(graphs) << error;
    const std::string& text = graphs->text;
    const auto machines = seedMachines(game);
    ASSERT_FALSE(machines.empty());
    bool harvest = false;
    for (StateMachine* m : machines)
        for (const State& s : m->states) {
            const size_t at = text.find("\n  state " + s.name);
            ASSERT_NE(at, std::string::npos) << s.name;
            // Each behaviour on its own line below the state, in the state's order.
            size_t from = at;
            for (auto& b : s.behaviours) {
                from = text.find("\n    " + graphPartName(*b) + "\n", from);
                EXPECT_NE(from, std::string::npos) << s.name << ": " << graphPartName(*b);
            }
            harvest = harvest || s.name == "Harvest";
        }
    EXPECT_TRUE(harvest) << "the seed has a Harvest state";
    // A grown seed's tap leads to the harvest, a flexible value bound to a parameter is read, and a
    // parameter named directly says what its field does with it.
    EXPECT_NE(text.find("    #tapGrown TapTransition\n      nextState -> Harvest\n"), std::string::npos) << text;
    EXPECT_NE(text.find("        reads @Seed.MyTap (value: the value compared with)\n"), std::string::npos);
    EXPECT_NE(text.find("        uses @Seed.TimeSpan (parameter: the parameter added to)\n"), std::string::npos);
    EXPECT_NE(graphs->dot.find("\"m0:Grown\" -> \"m0:Harvest\" [label=\"#tapGrown\"];"), std::string::npos) << graphs->dot;
}

// The picture: Graphviz source as written, and drawn by dot into SVG and PNG; a file dot cannot write fails.
TEST(ContentGraphTest, DotSourceAndPicturesAreWritten) {
    test::TempFolder dir;
    const std::string dot = (dir / "seed.dot").string(), svg = (dir / "seed.svg").string(), png = (dir / "seed.png").string();
    std::ostringstream out, err;
    ASSERT_EQ(runCommandLine({"content", "graph", "main:@Seed", "--dot", dot}, out, err), 0) << err.str();
    std::ifstream source(dot);
    const std::string text((std::istreambuf_iterator<char>(source)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.rfind("digraph graphs {\n", 0), 0u);
    EXPECT_NE(text.find("label=\"main:@Seed StateMachine\""), std::string::npos);
    if (std::system("command -v dot >/dev/null 2>&1") != 0) GTEST_SKIP() << "Graphviz's dot is not installed";
    ASSERT_EQ(runCommandLine({"content", "graph", "main:@Seed", "--svg", svg, "--png", png}, out, err), 0) << err.str();
    std::ifstream picture(png, std::ios::binary);
    char head[8] = {};
    picture.read(head, 8);
    EXPECT_EQ(std::string(head + 1, 3), "PNG");
    EXPECT_GT(std::filesystem::file_size(svg), 1000u);
    std::ostringstream out2, err2;
    EXPECT_EQ(runCommandLine({"content", "graph", "main:@Seed", "--png", (dir / "no/such/folder.png").string()}, out2, err2), 1);
    EXPECT_NE(err2.str().find("dot could not draw"), std::string::npos) << err2.str();
}

// A scene or an object that is not there is a usage error answered with the names there are.
TEST(ContentGraphTest, AnUnknownSceneOrObjectIsRefusedWithTheNamesThereAre) {
    struct Case {
        std::vector<std::string> line;
        int exit;
        std::vector<std::string> says;
    } cases[] = {
        {{"content", "graph", "mian"}, kExitUsage, {"no scene \"mian\" in ", "; the scenes are: advert, chapter, feed, frontend_demo, main,"}},
        {{"content", "graph", "../../etc/passwd"}, kExitUsage, {"no scene \"../../etc/passwd\""}},
        {{"content", "graph", "main:/Nope"}, kExitUsage,
         {"no object \"/Nope\" in scene main; the objects with graphs there are: ", "/Screens", "@Seed"}},
        {{"content", "graph", "main:@Nope/Deeper"}, kExitUsage, {"no object \"@Nope/Deeper\" in scene main"}},
        {{"content", "graph"}, kExitUsage, {"'content graph' needs SCENE[:OBJECT]"}},
        {{"content", "graph", "main", "shop"}, kExitUsage, {"unexpected argument 'shop'"}},
    };
    for (const Case& c : cases) {
        std::ostringstream out, err;
        EXPECT_EQ(runCommandLine(c.line, out, err), c.exit) << c.line.back();
        for (const std::string& s : c.says) EXPECT_NE(err.str().find(s), std::string::npos) << err.str();
        EXPECT_EQ(out.str(), "");
    }
}

}  // namespace
}  // namespace hm
