#include "platform/params/ParameterUseCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/GameClasses.h"
#include "platform/load/SceneLoader.h"

namespace hm {
namespace {

namespace fs = std::filesystem;

std::string readText(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The line of the first occurrence of a text in a file, counting from 1; 0 when it is not there.
int lineOf(const std::string& text, const std::string& needle) {
    const size_t at = text.find(needle);
    if (at == std::string::npos) return 0;
    return 1 + int(std::count(text.begin(), text.begin() + long(at), '\n'));
}

// The shipped scenes, copied so that one case can break one name; a folder of this process's own, as
// other runs of the suite on the machine copy theirs at the same time.
struct ShippedScenes {
    fs::path dir = fs::path(::testing::TempDir()) / ("parameter_names_scenes_" + std::to_string(getpid()));
    ShippedScenes() {
        fs::remove_all(dir);
        fs::create_directories(dir);
        for (auto& e : fs::directory_iterator(fs::path(HOLLOWMERE_SOURCE_DIR) / "content" / "scenes"))
            if (e.path().extension() == ".yaml") fs::copy_file(e.path(), dir / e.path().filename());
    }
    ~ShippedScenes() { fs::remove_all(dir); }
    // Replaces the first occurrence; answers the edited file's text.
    std::string edit(const std::string& scene, const std::string& from, const std::string& to) {
        const fs::path file = dir / (scene + ".yaml");
        std::string text = readText(file);
        const size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) text.replace(at, from.size(), to);
        std::ofstream(file) << text;
        return text;
    }
};

// The shipped scenes pass the same check (TapCounterScene.EverySceneFileOfTheGamePassesTheCheck).
TEST(ParameterNames, ABrokenNameIsRefusedAtItsFileAndLine) {
    struct Case {
        const char* what;
        const char* scene;  // the file edited
        const char* from;
        const char* to;
        // Expected among the problems: the file, the text of the line they are reported at (found in
        // that file after the edit), and the message.
        struct Expected {
            const char* file;
            const char* line;
            const char* message;
        };
        std::vector<Expected> expected;
    };
    const std::vector<Case> cases = {
        {"a misspelt parameter in a scene",
         "main",
         "intParameterReference: {container: system:/Containers/Object, name: WoodsLevel}",
         "intParameterReference: {container: system:/Containers/Object, name: WoodLevl}",
         {{"main", "name: WoodLevl}",
           "/Tree WoodSystem.intParameterReference.name: no parameter \"WoodLevl\" in system:/Containers/Object "
           "(did you mean \"WoodsLevel\"?)"}}},
        {"a parameter of the wrong type",
         "main",
         "BoolParameter: {container: \"@Seed\", name: TimeUP}",
         "BoolParameter: {container: \"@Seed\", name: ItemID}",
         {{"main", "BoolParameter: {container: \"@Seed\", name: ItemID}",
           "@Seed TimeSeed.BoolParameter.name: parameter \"ItemID\" of main:@Seed is Int, the field wants Bool"}}},
        {"a name the code uses that the container lacks",
         "system",
         "{name: WoodTap, type: Int",
         "{name: WoodTapp, type: Int",
         {{"main", "objectParameterContainer: system:/Containers/Object\n      - class: WoodImage",
           "/Tree WoodSystem.objectParameterContainer: WoodSystem uses the object parameter \"WoodTap\" (Int), which "
           "system:/Containers/Object does not declare (did you mean \"WoodTapp\"?)"}}},
        {"a name the code uses declared with another type",
         "system",
         "{name: Reisyu, type: Int",
         "{name: Reisyu, type: Float",
         {{"shop", "objectParameterContainer: system:/Containers/Object",
           "/UI/Panel/Buy SaleSystem.objectParameterContainer: SaleSystem uses the object parameter \"Reisyu\" as Int, but "
           "system:/Containers/Object declares it Float"}}},
        {"a seed's own parameter the spawner writes",
         "main",
         "- {name: goseiID, type: Int, value: 0}",
         "- {name: goseiId, type: Int, value: 0}",
         {{"main", "seedTemplate: \"@Seed\"",
           "/Spawner shokuManager.seedTemplate: shokuManager uses the seed parameter \"goseiID\" (Int), which "
           "main:@Seed does not declare (did you mean \"goseiId\"?)"}}},
    };
    ClassRegistry registry;
    registerGameClasses(registry);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ShippedScenes scenes;
        scenes.edit(c.scene, c.from, c.to);
        std::vector<std::string> got;
        for (auto& p : checkSceneFiles(scenes.dir.string(), registry)) got.push_back(p.text());
        std::string all;
        for (auto& g : got) all += g + "\n";
        for (const auto& e : c.expected) {
            const fs::path file = scenes.dir / (std::string(e.file) + ".yaml");
            const int line = lineOf(readText(file), e.line);
            ASSERT_GT(line, 0) << e.line;
            const std::string want = file.string() + ":" + std::to_string(line) + ": " + e.message;
            EXPECT_NE(std::find(got.begin(), got.end(), want), got.end()) << want << "\ngot:\n" << all;
        }
    }
}

}  // namespace
}  // namespace hm
