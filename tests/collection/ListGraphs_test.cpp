// The lists driven by their graphs, from a scene file read with the game's loader.
#include <gtest/gtest.h>

#include "platform/GraphFixture.h"
#include "platform/draw/Image.h"
#include "platform/params/ParameterContainer.h"
#include "platform/draw/RichText.h"
#include "platform/graphs/flow/Flowchart.h"

namespace hm {
namespace {

// Loads a small scene from text and checks two list builders through the graphs that run them: a
// flowchart command for the encyclopedia and a state machine state for the feeding list. Both read
// the same three creatures, pictures and counts and copy the same Entry template, so an edit to
// the shared data reaches both tests. In the text, "/" paths point at scene objects, "@" names at
// templates and "#" ids at components listed beside the graph. Each test loads its own copy of the
// scene and runs one frame before looking at a list.
const char* kScene = R"(objects:
  - name: Importer
    components:
      - class: MasterDataImporter
        fields:
          tentaclesLists:
            - {id: 1, color: black, type: mushi, rare: 1, name: 一号}
            - {id: 2, color: white, type: kusa, rare: 3, name: 二号}
            - {id: 3, color: rare, type: mushi, rare: 5, name: 三号}
  - name: Pictures
    components:
      - class: SpritesList
        fields: {SpriteMap: {keyData: [1, 2, 3], valueData: [creatures/1.png, creatures/2.png, creatures/3.png]}}
  - name: Counts
    components:
      - class: ParameterContainer
        fields:
          parameters:
            - {name: Item1, type: Int, value: 2}
            - {name: Item2, type: Int, value: 1}
            - {name: Item3, type: Int, value: 4}
  - name: Zukan
    components:
      - class: ParameterContainer
        fields: {parameters: [{name: Item2, type: Bool, value: true}]}
  - name: Seed
    components:
      - class: ParameterContainer
        fields: {parameters: [{name: ItemID, type: Int, value: 3}]}
  - name: List
    transform: {rect: true}
  - name: FeedList
    transform: {rect: true}
  - name: Kind
    components: [{class: RichText}]
  - name: Encyclopedia
    components:
      - class: DestoryContents
        id: clear
        fields: {parentcon: /FeedList}
      - class: ZukanContentsCopy
        id: zukan
        fields:
          hatena: ui/hatena.png
          TemplateContents: "@Entry"
          ParentContents: /List
          SetItem: 触手
          Maxcon: 4
          ParameterContainer: /Zukan
          itemParameterContainer: /Counts
          impoter: /Importer
          SpritesTentacleList: /Pictures
          objectname1: Name
          objectname2: Number
          objectname3: Count
          objectname4: Picture
          objectname5: Open
      - {class: SetVariable, id: done, fields: {variable: built, type: Int, value: {value: 1}}}
      - class: Flowchart
        fields:
          variables: [{name: built, type: Int, value: 0}]
          blocks:
            - {name: Show, onStart: false, message: show, commands: ["#zukan", "#done"]}
            - {name: Clear, onStart: false, message: clear, commands: ["#clear"]}
  - name: Feeding
    components:
      - class: ParameterContainer
        fields: {parameters: [{name: Selected, type: Int, value: -1}]}
      - class: ScrollContentsSeed
        id: feed
        fields:
          Maxcon: 4
          conTemplate: "@Entry"
          NoItem: "@None"
          parentcon: /FeedList
          ItemIDParameter: {container: /Seed, name: ItemID}
          ParameterContainer: /Counts
          UIParameter: {container: /Feeding, name: Selected}
          SpritesTentacleList: /Pictures
          impoter: /Importer
          targetimage: "@Entry/Picture"
          Textkind: /Kind
      - class: StateMachine
        fields:
          states:
            - {name: Open, behaviours: ["#feed"]}
templates:
  - name: Entry
    transform: {rect: true}
    children:
      - {name: Name, components: [{class: RichText}]}
      - {name: Number, components: [{class: Label}]}
      - {name: Count, components: [{class: Label}]}
      - {name: Picture, components: [{class: Image}]}
      - {name: Open, components: [{class: Button}]}
  - name: None
)";

struct ListGraphsTest : test::GraphFixture {
    // The scene names its components by class, so the data and collection classes have to be in
    // the registry before a test calls load().
    ListGraphsTest() {
        registerDataClasses(registry);
        registerCollectionClasses(registry);
    }
    // Gives the child names in child order, so comparisons also check the order of the entries.
    // Children already marked for destruction but still attached are left out.
    static std::vector<std::string> names(const GameObject& parent) {
        std::vector<std::string> out;
        for (auto& c : parent.children())
            if (!c->pendingDestroy()) out.push_back(c->name());
        return out;
    }
};

TEST_F(ListGraphsTest, EncyclopediaCommandBuildsAndTheFlowchartGoesOnInTheSameFrame) {
    Scene& s = load("lists", kScene);
    t.frame();
    auto& flow = *object(s, "/Encyclopedia").getComponent<Flowchart>();
    GameObject& list = object(s, "/List");
    // Neither block has onStart set, so the first frame leaves the list empty; only the message
    // fills it.
    EXPECT_TRUE(list.children().empty());
    flow.receiveMessage("show");
    EXPECT_EQ(names(list), (std::vector<std::string>{"1", "2", "3"}));
    // The variable starts at 0 and the command after the list builder sets it to 1. No frame runs
    // after the message, so a 1 here means the builder let the block go on within the same call.
    EXPECT_EQ(flow.getInt("built"), 1);
    EXPECT_FALSE(flow.anyRunning());
    const GameObject& second = *list.findChild("2");
    EXPECT_EQ(second.findChild("Name")->getComponent<RichText>()->text, "二号");
    // The count comes from /Counts, where Item2 is 1; /Zukan holds a Bool under the same name.
    EXPECT_EQ(second.findChild("Count")->getComponent<TextComponent>()->text, "1");
    EXPECT_EQ(second.findChild("Picture")->getComponent<Image>()->sprite.address, "creatures/2.png");
    // /Zukan has no Item1, so entry 1 gets the placeholder picture although /Counts holds two of
    // that creature.
    EXPECT_EQ(list.findChild("1")->findChild("Picture")->getComponent<Image>()->sprite.address, "ui/hatena.png");
    // Creature 3 has no flag in /Zukan either, so its button is switched off, while entry 2,
    // flagged true, keeps its own.
    EXPECT_FALSE(list.findChild("3")->findChild("Open")->activeSelf());
    EXPECT_TRUE(second.findChild("Open")->activeInHierarchy());
}

TEST_F(ListGraphsTest, FeedingListOpensWithItsStateAndSelectsTheFirstCreatureOfAnotherFamily) {
    Scene& s = load("lists", kScene);
    t.frame();
    GameObject& feed = object(s, "/FeedList");
    // Seed 3 is mushi: 1 and 3 are its own family, so only 2 is offered.
    EXPECT_EQ(names(feed), std::vector<std::string>{"2"});
    // Selected starts at -1, so the 2 must have been written when the state opened.
    EXPECT_EQ(object(s, "/Feeding").getComponent<ParameterContainer>()->getInt("Selected"), 2);
    // The text follows the seed's type, mushi, and not that of the creature offered, which is
    // kusa.
    EXPECT_EQ(object(s, "/Kind").getComponent<RichText>()->text, "蟲");
    EXPECT_EQ(feed.findChild("2")->findChild("Picture")->getComponent<Image>()->sprite.address, "creatures/2.png");

    object(s, "/Encyclopedia").getComponent<Flowchart>()->receiveMessage("clear");
    // The emptiness check below reads the raw child list, which can still hold objects awaiting
    // destruction, so a frame has to pass after the message.
    t.frame();
    EXPECT_TRUE(feed.children().empty());
}

}  // namespace
}  // namespace hm
