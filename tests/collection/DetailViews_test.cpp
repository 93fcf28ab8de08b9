/*
 * Checks the behaviours that fill a detail page, or one field of it, with the text and picture of
 * a creature, spirit or chapter. Each case builds a fresh world with a panel of named children,
 * wires a behaviour to it and supplies an id, as a graph parameter or a constant. It then calls
 * onStateBegin directly, without running a frame, and compares what the children show with the
 * test data. Some children start with the text "before", so that a write to a field the behaviour
 * should leave alone shows up.
 */
#include <gtest/gtest.h>

#include "collection/CollectionWorld.h"
#include "collection/ItemText.h"
#include "collection/SetSpritDataBase.h"
#include "collection/SetSpriteData.h"
#include "collection/shokuDictionary.h"
#include "collection/storyDictionary.h"
#include "platform/draw/JapaneseLineBreaker.h"
#include "platform/draw/SpriteRenderer.h"

namespace hm {
namespace {

using test::CollectionWorld;

// A detail panel: every label and picture a page writes, each on its own child.
struct PanelWorld : CollectionWorld {
    GameObject* panel = nullptr;
    PanelWorld() {
        panel = &scene->createObject("Panel");
        for (const char* name : {"Name", "Info", "Memory", "Day"}) scene->createObject(name, panel).addComponent<RichText>();
        for (const char* name : {"Number", "Colour", "Rare", "Flavor"}) {
            scene->createObject(name, panel).addComponent<Label>().text = "before";
        }
        scene->createObject("Picture", panel).addComponent<Image>();
        scene->createObject("Icon", panel).addComponent<Image>();
        // A field shown on a child that carries every kind of output.
        GameObject& field = scene->createObject("Field", panel);
        field.addComponent<RichText>().text = "before";
        field.addComponent<Image>();
        field.addComponent<SpriteRenderer>();
    }
    // The name must be that of a direct child made beforehand, since the result of findChild is
    // used at once.
    template <class T>
    T* part(const char* name) const {
        return panel->findChild(name)->getComponent<T>();
    }
    // Asking for the base type TextComponent lets one helper read RichText and Label children
    // alike.
    std::string text(const char* name) const { return part<TextComponent>(name)->text; }
    std::string image(const char* name) const { return part<Image>(name)->sprite.address; }
};

// Wires a page to every label and to both picture lists whatever the kind, so that only SetItem
// decides which columns and which list are used. The id is bound by reference: a test may set Id
// before or after this call, as long as it does so before onStateBegin.
shokuDictionary& page(PanelWorld& w, setItem kind) {
    auto& b = w.add<shokuDictionary>();
    b.SetItem = kind;
    b.SpriteSpritList = w.spirits;
    b.SpritesTentacleList = w.creatures;
    b.impoter = w.importer;
    b.ParameterContainer = w.counts;
    b.intParameter = w.intRef(w.graph, "Id");
    b.Textname = w.part<RichText>("Name");
    b.Textnamber = w.part<Label>("Number");
    b.Textcolor = w.part<Label>("Colour");
    b.Textrare = w.part<Label>("Rare");
    b.Textinfo = w.part<RichText>("Info");
    b.Textflavor = w.part<Label>("Flavor");
    b.targetimage = w.part<Image>("Picture");
    return b;
}

TEST(shokuDictionaryTest, CreaturePageShowsEveryColumnAndTheCountHeld) {
    struct Case {
        int id, held;
        const char *count, *colour, *stars, *picture;
    };
    // Id 7 has two colours and id 12 one. Id 12 is held zero times and must still show its full
    // page with "0". The last id has no picture and must give an empty address while its text
    // columns are filled as usual.
    const Case cases[] = {{7, 4, "4", "黒白", "★★", "creatures/7.png"},
                          {12, 0, "0", "白", "★★", "creatures/12.png"},
                          {test::kNoCreaturePicture, 1, "1", "白", "★★★★★", ""}};
    for (const Case& c : cases) {
        PanelWorld w;
        w.graph->setInt("Id", c.id);
        // The count's parameter name is the keyword with the id appended, so creature 7 is counted
        // under "Item7".
        w.counts->setInt("Item" + std::to_string(c.id), c.held);
        page(w, setItem::触手).onStateBegin();
        EXPECT_EQ(w.text("Name"), test::creatureName(c.id));
        EXPECT_EQ(w.text("Number"), c.count);
        EXPECT_EQ(w.text("Info"), "info" + std::to_string(c.id));
        EXPECT_EQ(w.text("Flavor"), "flavor" + std::to_string(c.id));
        EXPECT_EQ(w.text("Colour"), c.colour);
        EXPECT_EQ(w.text("Rare"), c.stars);
        EXPECT_EQ(w.image("Picture"), c.picture);
    }
}

TEST(shokuDictionaryTest, CountWithoutAParameterReadsZero) {
    PanelWorld w;
    // This container never receives "Item3", so the first run covers a missing parameter and the
    // second, further down, a missing container.
    ParameterContainer& empty = w.graphObject->addComponent<ParameterContainer>();
    auto& b = page(w, setItem::触手);
    b.ParameterContainer = &empty;
    w.graph->setInt("Id", 3);
    b.onStateBegin();
    EXPECT_EQ(w.text("Number"), "0");
    b.ParameterContainer = nullptr;
    // Overwrites the "0" of the first run; otherwise the last check would pass even if the second
    // run wrote nothing.
    w.part<Label>("Number")->text = "x";
    b.onStateBegin();
    EXPECT_EQ(w.text("Number"), "0");
}

// The number, colour and rarity labels are wired here too, and a spirit count of 2 exists. They
// must still read "before", because the spirit page does not write those columns at all, not even
// as blanks.
TEST(shokuDictionaryTest, SpiritPageLeavesNumberColourAndRarityAsTheyWere) {
    PanelWorld w;
    w.graph->setInt("Id", 3);
    w.counts->setInt("Sprit3", 2);
    // The creature of the same id differs in every column.
    w.counts->setInt("Item3", 9);
    page(w, setItem::式神).onStateBegin();
    EXPECT_EQ(w.text("Name"), test::spiritName(3));
    EXPECT_EQ(w.text("Info"), "sinfo3");
    EXPECT_EQ(w.text("Flavor"), "sflavor3");
    EXPECT_EQ(w.image("Picture"), "sprits/3.png");
    EXPECT_EQ(w.text("Number"), "before");
    EXPECT_EQ(w.text("Colour"), "before");
    EXPECT_EQ(w.text("Rare"), "before");
}

TEST(storyDictionaryTest, ChapterPageShowsItsPictureItsSpiritAndTheMemory) {
    for (int chapter : {1, 2, 3}) {
        PanelWorld w;
        // The line breaker sits on a box of its own with its own label, apart from the Flavor
        // label, so the flavour text has to arrive in two places.
        GameObject& flavorBox = w.scene->createObject("FlavorBox", w.panel);
        flavorBox.addComponent<Label>();
        auto& breaker = flavorBox.addComponent<JapaneseLineBreaker>();
        auto& b = w.add<storyDictionary>();
        b.SpriteStoryList = w.stories;
        b.SpriteSpritList = w.spirits;
        b.impoter = w.importer;
        b.Textname = w.part<RichText>("Name");
        b.Textmemory = w.part<RichText>("Memory");
        b.TextDay = w.part<RichText>("Day");
        b.Textflavor = w.part<Label>("Flavor");
        b.lineBreaker = &breaker;
        b.targetimage = w.part<Image>("Picture");
        b.targeticon = w.part<Image>("Icon");
        b.intParameter = w.intRef(w.graph, "Id");
        w.graph->setInt("Id", chapter);
        b.onStateBegin();
        const std::string n = std::to_string(chapter);
        EXPECT_EQ(w.image("Picture"), "story/" + n + ".png");
        // The icon's id comes from the chapter's data through storyIcon; using the chapter number
        // itself as the spirit id would show the wrong picture.
        EXPECT_EQ(w.image("Icon"), "sprits/" + std::to_string(test::storyIcon(chapter)) + ".png");
        EXPECT_EQ(w.text("Name"), "memo" + n);
        EXPECT_EQ(w.text("Memory"), "memory" + n);
        EXPECT_EQ(w.text("Day"), "day" + n);
        const std::string flavor = "思い出の木の下で、また会おう。" + n;
        EXPECT_EQ(w.text("Flavor"), flavor);
        // The line breaker's label shows the flavour with its break points worked out for that text.
        Label* laidOut = flavorBox.getComponent<Label>();
        EXPECT_EQ(laidOut->text, flavor);
        // Has to be an ASSERT, because the next line dereferences the pointer.
        ASSERT_NE(laidOut->breakOpportunities(), nullptr);
        EXPECT_FALSE(laidOut->breakOpportunities()->empty());
    }
}

// The output child is found by UIname under ParentObject, not wired directly as on the page. Field
// carries a text, an image and a sprite renderer, so whichever kind SetContents selects has
// somewhere to go and a write to the wrong one is seen.
ItemText& field(PanelWorld& w, setContents what) {
    auto& b = w.add<ItemText>();
    b.SetContents = what;
    b.impoter = w.importer;
    b.SpritesTentacleList = w.creatures;
    b.intParameter = w.intRef(w.graph, "Id");
    b.ParameterContainer = w.counts;
    b.keyword = "Item";
    b.UIname = "Field";
    b.ParentObject = w.panel;
    return b;
}

TEST(ItemTextTest, EachMemberShowsItsFieldOnlyWhereItBelongs) {
    struct Case {
        setContents what;
        const char *text, *image, *sprite;
    };
    // Creature 20: uroko, white, rarity 5; 6 held.
    const Case cases[] = {
        {setContents::名前, "触手20", "", ""},
        {setContents::色, "白", "", ""},
        {setContents::種族, "鱗", "", ""},
        {setContents::レア度, "★★★★★", "", ""},
        {setContents::保持数, "6", "", ""},
        {setContents::情報, "info20", "", ""},
        {setContents::Image, "before", "creatures/20.png", ""},
        {setContents::Sprite, "before", "", "creatures/20.png"},
    };
    for (const Case& c : cases) {
        PanelWorld w;
        w.graph->setInt("Id", 20);
        w.counts->setInt("Item20", 6);
        auto& b = field(w, c.what);
        b.onStateBegin();
        GameObject* target = w.panel->findChild("Field");
        EXPECT_EQ(target->getComponent<RichText>()->text, c.text) << int(c.what);
        EXPECT_EQ(target->getComponent<Image>()->sprite.address, c.image) << int(c.what);
        EXPECT_EQ(target->getComponent<SpriteRenderer>()->sprite.address, c.sprite) << int(c.what);
        // Icon and Sprite tell which kind of picture the run produced; at most one of them is
        // true, and both are false for text.
        EXPECT_EQ(b.Icon, c.what == setContents::Image);
        EXPECT_EQ(b.Sprite, c.what == setContents::Sprite);
    }
}

TEST(ItemTextTest, CountReadsTheKeywordInItsContainerAndZeroWhenAbsent) {
    PanelWorld w;
    w.graph->setInt("Id", 2);
    w.counts->setInt("Item2", 3);
    w.counts->setInt("Sprit2", 8);
    auto& b = field(w, setContents::保持数);
    b.onStateBegin();
    EXPECT_EQ(w.text("Field"), "3");
    // The same behaviour is run again with only the keyword changed, so the parameter name must be
    // put together anew on each run: "Item2" holds 3 and "Sprit2" holds 8.
    b.keyword = "Sprit";
    b.onStateBegin();
    EXPECT_EQ(w.text("Field"), "8");
    // Neither "Item77" nor "Sprit77" exists, so the 8 of the previous run has to give way to "0".
    w.graph->setInt("Id", 77);
    b.onStateBegin();
    EXPECT_EQ(w.text("Field"), "0");
}

TEST(ItemTextTest, PictureAfterTextClearsTheFlagsOfTheRunBefore) {
    PanelWorld w;
    w.graph->setInt("Id", 4);
    auto& b = field(w, setContents::Image);
    b.onStateBegin();
    ASSERT_TRUE(b.Icon);
    // Reuses the behaviour whose Icon flag is still true. A flag that was only set and not cleared
    // would mark this text as a picture.
    b.SetContents = setContents::名前;
    b.onStateBegin();
    EXPECT_FALSE(b.Icon);
    EXPECT_EQ(w.text("Field"), "触手4");
    // A missing child shows nothing and harms nothing.
    b.UIname = "Nowhere";
    b.onStateBegin();
    EXPECT_EQ(b.ItemInfo, "触手4");
}

TEST(SetSpritDataBaseTest, ShowsTheChosenSpiritTextByConstantOrParameter) {
    struct Case {
        setSprits what;
        bool bound;
        const char* text;
    };
    // The constant is 2 while the graph's Id is 3, so the digit at the end of the text tells which
    // of the two sources was read.
    const Case cases[] = {{setSprits::名前, false, "式神2"},  {setSprits::info, false, "sinfo2"},
                          {setSprits::フレーバー, false, "sflavor2"}, {setSprits::名前, true, "式神3"},
                          {setSprits::info, true, "sinfo3"}};
    for (const Case& c : cases) {
        PanelWorld w;
        w.graph->setInt("Id", 3);
        auto& b = w.add<SetSpritDataBase>();
        b.SetSprits = c.what;
        b.UIname = "Field";
        b.ParentObject = w.panel;
        b.impoter = w.importer;
        b.flexibleInt = c.bound ? FlexibleInt::bound(w.intRef(w.graph, "Id")) : FlexibleInt(2);
        b.onStateBegin();
        EXPECT_EQ(w.text("Field"), c.text);
    }
}

TEST(SetSpriteDataTest, ShowsThePictureUnderTheIdAndNothingForAMissingOne) {
    struct Case {
        int id;
        const char* picture;
    };
    const Case cases[] = {{1, "sprits/1.png"}, {test::kNoSpiritPicture, ""}, {0, ""}};
    for (const Case& c : cases) {
        PanelWorld w;
        // A picture from earlier must not survive: for an id without a picture, or for 0, the
        // address has to become empty instead of staying "before.png".
        w.part<Image>("Field")->sprite = {"before.png"};
        auto& b = w.add<SetSpriteData>();
        b.SpritesList = w.spirits;
        b.flexibleInt = FlexibleInt(c.id);
        b.UIname = "Field";
        b.ParentObject = w.panel;
        b.onStateBegin();
        EXPECT_EQ(w.image("Field"), c.picture) << c.id;
        EXPECT_EQ(w.text("Field"), "before");
    }
}

}  // namespace
}  // namespace hm
