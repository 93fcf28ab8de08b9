// The reader's two commands on a small registry: a chapter's lines from the table in reading order,
// one tap each, with who says them in the registry's language; the map values a chapter sets when it
// is first read to its end, and whether it is the last.
#include <gtest/gtest.h>

#include "app/GameClasses.h"
#include "data/MasterDataImporter.h"
#include "glue/SayStoryLines.h"
#include "platform/GraphFixture.h"
#include "platform/params/ParameterContainer.h"
#include "platform/draw/RichText.h"
#include "platform/graphs/flow/Dialogue.h"
#include "platform/graphs/flow/Flowchart.h"

namespace hm {
namespace {

// Chapter 2's rows stand out of order; chapter 3 has none. Spirit 1 and creature 3 have English names.
const char* kReader = R"(objects:
  - name: Importer
    components:
      - class: MasterDataImporter
        fields:
          SetLanguage: 英語
          UILists:
            - {id: 750, ja: 沼守, zh: 守沼人, en: The Keeper}
          SpritsLists:
            - {id: 1, name: トモシビ}
          tentaclesLists:
            - {id: 3, name: ツノムシ}
          enLists:
            - {table: Sprits, row: 1, column: name, text: Kindle}
            - {table: tentacles, row: 3, column: name, text: Hornbug}
          storylinesLists:
            - {chapter: 2, line: 3, speaker: "item:3", ja: 三, zh: 三, en: three}
            - {chapter: 1, line: 1, speaker: "", ja: 一の一, zh: 一之一, en: one of one}
            - {chapter: 2, line: 1, speaker: "", ja: 一, zh: 一, en: one}
            - {chapter: 2, line: 4, speaker: "sprit:1", ja: 四, zh: 四, en: four}
            - {chapter: 2, line: 2, speaker: keeper, ja: 二, zh: 二, en: two}
          chaptermapsLists:
            - {chapter: 1, MapChara: 1, MapObject: 0, engelHP: 0}
            - {chapter: 2, MapChara: 2, MapObject: 3, engelHP: 600}
  - name: State
    components:
      - class: ParameterContainer
        fields:
          parameters:
            - {name: StorySave, type: Int, value: 0}
            - {name: MapChara, type: Int, value: 0}
            - {name: MapObject, type: Int, value: 0}
            - {name: engelHP, type: Int, value: 0}
  - name: Box
    components:
      - {class: Dialogue, fields: {textLabel: /Box/Line, speakerLabel: /Box/Who}}
    children:
      - {name: Line, components: [{class: RichText}]}
      - {name: Who, components: [{class: RichText}]}
      - {name: Mark, components: [{class: RichText}]}
  - name: Reader
    components:
      - {class: SayStoryLines, id: lines, fields: {dialogue: /Box, impoter: /Importer, mark: /Box/Mark}}
      - class: StoryMapSet
        id: moveOn
        fields:
          impoter: /Importer
          StorySave: {container: /State, name: StorySave}
          MapChara: {container: /State, name: MapChara}
          MapObject: {container: /State, name: MapObject}
          engelHP: {container: /State, name: engelHP}
          lastVariable: last
      - class: Flowchart
        fields:
          variables:
            - {name: chapter, type: Int, value: 2}
            - {name: last, type: Bool, value: false}
          blocks:
            - {name: Play, commands: ["#lines", "#moveOn"]}
)";

struct StoryReaderTest : test::GraphFixture {
    StoryReaderTest() {
        registerDataClasses(registry);
        registerGlueClasses(registry);
    }
};

TEST_F(StoryReaderTest, AChapterPlaysItsRowsInOrderAndMovesTheMapOnOnce) {
    Scene& s = load("reader", kReader);
    auto& flow = *object(s, "/Reader").getComponent<Flowchart>();
    auto& box = object(s, "/Box");
    auto& state = *object(s, "/State").getComponent<ParameterContainer>();
    auto text = [&](const char* path) { return object(s, path).getComponent<RichText>()->text; };
    t.frame();

    ASSERT_TRUE(flow.executeBlock("Play"));
    struct Shown {
        const char* who;
        const char* line;
        const char* mark;
    };
    const Shown lines[] = {{"", "one", "▼"}, {"The Keeper", "two", "▼"}, {"Hornbug", "three", "▼"}, {"Kindle", "four", "■"}};
    for (const Shown& l : lines) {
        EXPECT_EQ(text("/Box/Who"), l.who);
        EXPECT_EQ(text("/Box/Line"), l.line);
        EXPECT_EQ(text("/Box/Mark"), l.mark);
        EXPECT_EQ(state.getInt("StorySave"), 0) << "the story moves on only at the chapter's end";
        t.engine.click(box);
    }
    EXPECT_FALSE(flow.isRunning("Play"));
    EXPECT_EQ(text("/Box/Line"), "") << "the box is empty once the lines are read";
    EXPECT_EQ(state.getInt("StorySave"), 2);
    EXPECT_EQ(state.getInt("MapChara"), 2);
    EXPECT_EQ(state.getInt("MapObject"), 3);
    EXPECT_EQ(state.getInt("engelHP"), 600);
    EXPECT_TRUE(flow.getBool("last")) << "no chapter follows the second in the map table";

    // An earlier chapter read again: its lines play, the story and the map stay where they are.
    flow.setInt("chapter", 1);
    ASSERT_TRUE(flow.executeBlock("Play"));
    EXPECT_EQ(text("/Box/Line"), "one of one");
    EXPECT_EQ(text("/Box/Mark"), "■");
    t.engine.click(box);
    EXPECT_FALSE(flow.isRunning("Play"));
    EXPECT_EQ(state.getInt("StorySave"), 2);
    EXPECT_EQ(state.getInt("MapChara"), 2);
    EXPECT_FALSE(flow.getBool("last"));

    // A chapter without lines or map values goes straight on and leaves the map alone.
    flow.setInt("chapter", 3);
    ASSERT_TRUE(flow.executeBlock("Play"));
    EXPECT_FALSE(flow.isRunning("Play"));
    EXPECT_EQ(state.getInt("StorySave"), 3);
    EXPECT_EQ(state.getInt("MapObject"), 3);
    EXPECT_FALSE(flow.getBool("last"));
}

// In Japanese the lines and the names are the tables' own; a speaker the table cannot name shows as written.
TEST_F(StoryReaderTest, InJapaneseTheLinesAndNamesAreTheTablesOwn) {
    Scene& s = load("reader", kReader);
    auto& registry = *object(s, "/Importer").getComponent<MasterDataImporter>();
    registry.SetLanguage = setlanguage::日本語;
    EXPECT_EQ(SayStoryLines::SpeakerName(registry, &object(s, "/Importer"), "keeper", 750), "沼守");
    EXPECT_EQ(SayStoryLines::SpeakerName(registry, &object(s, "/Importer"), "sprit:1", 750), "トモシビ");
    EXPECT_EQ(SayStoryLines::SpeakerName(registry, &object(s, "/Importer"), "item:3", 750), "ツノムシ");
    EXPECT_EQ(SayStoryLines::SpeakerName(registry, &object(s, "/Importer"), "", 750), "");
    EXPECT_EQ(SayStoryLines::SpeakerName(registry, &object(s, "/Importer"), "someone", 750), "someone");
    registry.SetLanguage = setlanguage::中国語;
    EXPECT_EQ(SayStoryLines::SpeakerName(registry, &object(s, "/Importer"), "keeper", 750), "守沼人");
    EXPECT_EQ(SayStoryLines::SpeakerName(registry, &object(s, "/Importer"), "sprit:1", 750), "トモシビ")
        << "no Chinese name in the table: the Japanese stands";
}

}  // namespace
}  // namespace hm
