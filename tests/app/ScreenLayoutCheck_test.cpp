#include "app/authoring/ScreenLayoutCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "app/CommandLine.h"
#include "data/TempDir.h"
#include "platform/core/ContentFolder.h"

namespace hm {
namespace {

std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (auto& l : lines) s += l + "\n";
    return s;
}

TEST(ScreenLayoutCheckTest, EveryShippedScreenFitsAtEveryShapeInEveryLanguage) {
    LayoutCheckOptions options;
    options.contentDir = ContentFolder::defaultRoot();
#if defined(__SANITIZE_ADDRESS__)
    // Under the sanitizers every shape would take minutes: the tall phone with its notch in every
    // language runs the same code; the plain build checks every shape.
    options.shapes = {supportedScreenShapes()[1]};
#endif
    EXPECT_EQ(joined(checkScreenLayouts(options)), "");
}

// A copy of the shipped content whose scenes can be changed; the tables and pictures are the shipped ones.
struct ContentCopy {
    test::TempDir dir;
    ContentCopy() {
        const std::filesystem::path from = ContentFolder::defaultRoot();
        for (const char* shared : {"tables", "art", "sound"}) std::filesystem::create_directory_symlink(from / shared, dir.path / shared);
        std::filesystem::copy(from / "scenes", dir.path / "scenes", std::filesystem::copy_options::recursive);
        std::filesystem::copy_file(from / "layout.yaml", dir.path / "layout.yaml");
        std::filesystem::copy_file(from / "services.yaml", dir.path / "services.yaml");
    }
    // Replaces the one place `from` occurs in the scene's file.
    void edit(const std::string& scene, const std::string& after, const std::string& from, const std::string& to) {
        editFile("scenes/" + scene + ".yaml", after, from, to);
    }
    // The same in any file of the copy (layout.yaml).
    void editFile(const std::string& name, const std::string& after, const std::string& from, const std::string& to) {
        const auto file = dir.path / name;
        std::stringstream in;
        in << std::ifstream(file).rdbuf();
        std::string text = in.str();
        const size_t anchor = text.find(after);
        ASSERT_NE(anchor, std::string::npos) << after;
        const size_t at = text.find(from, anchor);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
        std::ofstream(file) << text;
    }
    // The check's findings on these screens of the copy, at one shape in one language.
    std::string check(std::vector<std::string> screens, const std::string& language, const ScreenShape& shape) const {
        LayoutCheckOptions options;
        options.contentDir = dir.path.string();
        options.languages = {language};
        options.shapes = {shape};
        options.screens = std::move(screens);
        return joined(checkScreenLayouts(options));
    }
};

TEST(ScreenLayoutCheckTest, ALabelBoxMadeTooSmallIsNamedWithItsScreenObjectAndEveryShape) {
    ContentCopy copy;
    // The level caption's box loses most of its width: "Tree Level" cannot stay in 30 units.
    copy.edit("main", "name: LevelCaption", "sizeDelta: {x: 130, y: 30}", "sizeDelta: {x: 30, y: 30}");
    LayoutCheckOptions options;
    options.contentDir = copy.dir.path.string();
    options.languages = {"en"};
    options.screens = {"main"};
    const std::vector<std::string> problems = checkScreenLayouts(options);
    for (const ScreenShape& shape : supportedScreenShapes()) {
        const std::string want = "layout: main at " + shape.name + " (" + std::to_string(shape.width) + "x" +
                                 std::to_string(shape.height) + ") in en: /UI/Top/LevelCaption: text leaves its box";
        int found = 0;
        for (auto& p : problems) found += p.rfind(want, 0) == 0;
        EXPECT_EQ(found, 1) << want << "\n" << joined(problems);
    }
    EXPECT_EQ(problems.size(), supportedScreenShapes().size()) << joined(problems);
}

// Text drawn under the landscape minimum (a ninetieth of the screen's height) is named in
// landscape only; a phone held upright keeps the sizes it was designed at.
TEST(ScreenLayoutCheckTest, TextTooSmallForALandscapeScreenIsNamedThere) {
    ContentCopy copy;
    // The level caption at 8 units is drawn at 7.2 px on a 720 px high landscape screen.
    copy.edit("main", "name: LevelCaption", "fontSize: 19", "fontSize: 8");
    const ScreenShape& landscape = supportedScreenShapes().back();
    ASSERT_GT(landscape.width, landscape.height);
    const std::string found = copy.check({"main"}, "en", landscape);
    EXPECT_NE(found.find("/UI/Top/LevelCaption: text \"Tree Level\" drawn at 7.2 px, under the 8.0 px"), std::string::npos)
        << found;
    EXPECT_EQ(copy.check({"main"}, "en", supportedScreenShapes().front()), "");

    // The rule itself reads the drawn sizes: nothing in portrait, each small label in landscape.
    DrawList list;
    list.width = 1280;
    list.height = 720;
    auto label = [&](const char* path, float px) {
        DrawItem item;
        item.kind = DrawItem::Kind::Text;
        item.path = path;
        auto block = std::make_shared<TextBlock>();
        block->lines.push_back({{TextRun{"Aa", TextStyle{Color::white(), px, false, false}, 0, 10}}, 0, 0, 10, px});
        item.text = block;
        list.items.push_back(item);
    };
    label("/small", 7.9f);
    label("/enough", 8.0f);
    ASSERT_EQ(landscapeTextTooSmall(list).size(), 1u);
    EXPECT_EQ(landscapeTextTooSmall(list).front().rfind("/small: ", 0), 0u);
    std::swap(list.width, list.height);
    EXPECT_TRUE(landscapeTextTooSmall(list).empty());
}

TEST(ScreenLayoutCheckTest, OverlappingButtonsAButtonOffTheSafeAreaAndAnUnlistedSceneAreNamed) {
    ContentCopy copy;
    // The shop button moves onto the encyclopedia button; the shop's close button moves up past the
    // top of the safe area.
    copy.edit("main", "name: ShopButton", "anchorMin: {x: 1, y: 0.5}, anchorMax: {x: 1, y: 0.5}, pivot: {x: 1, y: 0.5}, anchoredPosition: {x: -8, y: 0}",
              "anchorMin: {x: 0, y: 0.5}, anchorMax: {x: 0, y: 0.5}, pivot: {x: 0, y: 0.5}, anchoredPosition: {x: 60, y: 0}");
    copy.edit("shop", "  - name: Close", "anchoredPosition: {x: -12, y: -12}", "anchoredPosition: {x: -12, y: 400}");
    copy.dir.write("scenes/extra.yaml", "scene: extra\nobjects: []\n");
    const std::string text = copy.check({"main", "shop"}, "ja", supportedScreenShapes()[1]);
    // The one drawn on top is named first.
    EXPECT_NE(text.find("layout: main at 9:19.5 (1080x2340) in ja: /UI/Bottom/ShopButton: tappable area"), std::string::npos) << text;
    EXPECT_NE(text.find("overlaps /UI/Bottom/ZukanButton"), std::string::npos) << text;
    EXPECT_NE(text.find("layout: shop at 9:19.5 (1080x2340) in ja: /UI/Panel/Close: tappable area"), std::string::npos) << text;
    EXPECT_NE(text.find("lies outside the safe area (0, 96) 1080 x 2178"), std::string::npos) << text;
    EXPECT_NE(text.find("scene extra is neither a screen to check nor named in notScreens"), std::string::npos) << text;
}

TEST(ScreenLayoutCheckTest, AnEmptyPictureSlotAndASweptValueNoScreenReadsAreNamed) {
    ContentCopy copy;
    // The creature page's picture loses the question mark it shows before a creature is chosen; the
    // welcome's sweep sets a value in a container that has no such value, so no spirit would ever show.
    copy.edit("zukan", "name: Page", "{sprite: ui/hatena.png, preserveAspect: true", "{preserveAspect: true");
    copy.editFile("layout.yaml", "scene: welcome", "system:/Containers/Object", "main:/MainValues");
    const std::string text = copy.check({"zukan", "welcome"}, "en", supportedScreenShapes()[0]);
    EXPECT_NE(text.find("layout: zukan at 9:16 (540x960) in en: /UI/Page/Picture: "
                        "picture slot (38, 750) 120 x 120 shows no picture, only a blank box"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("layout: welcome: no parameter SpritID at main:/MainValues to set"), std::string::npos) << text;
    // Nothing else is at fault in either screen.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2) << text;
}

// The main screen opens in every map the chapters leave; with the angel's strength bar back where it
// covered the settings button, the map of chapter 26 (the first to show it) is named, and no other map.
TEST(ScreenLayoutCheckTest, EveryMapTheChaptersLeaveIsOpenedAndAButtonDrawnOverIsNamed) {
    ContentCopy copy;
    copy.edit("main", "name: HpMark", "position: {x: 1.0, y: 2.81", "position: {x: 1.75, y: 2.81");
    const std::string text = copy.check({"main"}, "en", supportedScreenShapes()[0]);
    EXPECT_NE(text.find("layout: main as chapter 26 of chaptermaps leaves it at 9:16 (540x960) in en: /UI/SettingsButton: "
                        "button (470, 182) 64 x 48 is drawn over by /UI/EngelInspector/engelHP"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("as chapter 25 "), std::string::npos) << text;
    EXPECT_EQ(text.find("as chapter 29 "), std::string::npos) << text;
    // Only the bar and its numbers are at fault.
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) EXPECT_NE(line.find("/UI/EngelInspector/"), std::string::npos) << line;
}

// A map table that cannot be read is named with the layout file's line, not passed over.
TEST(ScreenLayoutCheckTest, AMapTableThatIsNotThereIsNamed) {
    ContentCopy copy;
    copy.editFile("layout.yaml", "eachRowOf", "table: chaptermaps", "table: nomaps");
    const std::string text = copy.check({"main"}, "en", supportedScreenShapes()[0]);
    EXPECT_NE(text.find("eachRowOf: no rows in "), std::string::npos) << text;
    EXPECT_NE(text.find("nomaps.csv"), std::string::npos) << text;
}

// A chapter's box of lines is tapped through, so a line past the first that leaves its box is found.
TEST(ScreenLayoutCheckTest, EveryLineOfAChapterIsChecked) {
    ContentCopy copy;
    // The line's box keeps room for one line only.
    copy.edit("chapter", "name: Line", "sizeDelta: {x: -48, y: 230}", "sizeDelta: {x: -48, y: 30}");
    const std::string text = copy.check({"chapter"}, "en", supportedScreenShapes()[0]);
    EXPECT_NE(text.find(" taps on /UI/Panel/Dialogue at 9:16 (540x960) in en: /UI/Panel/Dialogue/Line: text leaves its box"),
              std::string::npos)
        << text;
}

TEST(ScreenLayoutCheckTest, LabelsOfOneRowWhoseWordsRunIntoEachOtherAreNamed) {
    ContentCopy copy;
    // The orb count moves onto the next spirit's caption; each still fits a box of its own.
    copy.edit("main", "name: Orbs", "anchoredPosition: {x: 306, y: -128}", "anchoredPosition: {x: 380, y: -128}");
    const std::string text = copy.check({"main"}, "en", supportedScreenShapes()[0]);
    EXPECT_NE(text.find("layout: main at 9:16 (540x960) in en: /UI/Top/Orbs: text (342, "), std::string::npos) << text;
    EXPECT_NE(text.find("runs into the text of /UI/Top/PriceCaption"), std::string::npos) << text;
    EXPECT_EQ(text.find("text leaves its box"), std::string::npos) << text;
}

TEST(ScreenLayoutCheckTest, TheContentCheckCommandRunsItAndFailsOnAProblem) {
    ContentCopy copy;
    copy.edit("main", "name: LevelCaption", "sizeDelta: {x: 130, y: 30}", "sizeDelta: {x: 30, y: 30}");
    // The main screen alone: the whole check runs in the test above.
    std::string others;
    for (auto& entry : std::filesystem::directory_iterator(copy.dir.path / "scenes"))
        if (entry.path().extension() == ".yaml" && entry.path().stem() != "main")
            others += (others.empty() ? "" : ", ") + entry.path().stem().string();
    copy.dir.write("layout.yaml", "screens:\n  - {scene: main}\nnotScreens: [" + others + "]\n");
    std::ostringstream out, err;
    EXPECT_EQ(runCommandLine({"content", "check", copy.dir.path.string(), "--layout"}, out, err), 1) << err.str();
    EXPECT_NE(out.str().find("/UI/Top/LevelCaption: text leaves its box"), std::string::npos) << out.str();
    // Without --layout the same folder passes: its tables and scene files are sound.
    std::ostringstream out2, err2;
    EXPECT_EQ(runCommandLine({"content", "check", copy.dir.path.string()}, out2, err2), 0) << out2.str() << err2.str();
}

}  // namespace
}  // namespace hm
