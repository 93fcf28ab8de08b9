/*
 * Checks small behaviours that take an id, an object or a named value and write an answer into a
 * parameter container. A test adds a behaviour to one graph object, points its references at named
 * parameters, sets the inputs, calls onStateBegin and reads the output back. Those that look up
 * something per id join a keyword and the id into a name, so "Item" and 12 become "Item12". The
 * cases concentrate on absent names, repeated runs and flags that conflict.
 */
#include <gtest/gtest.h>

#include "collection/CalcParameter.h"
#include "collection/ChoiseTarget.h"
#include "collection/ExtracionParameter.h"
#include "collection/ItemNumber.h"
#include "collection/Itembool.h"
#include "collection/ParameterFromDatabase.h"
#include "collection/RareCheck.h"
#include "tree/TreeWorld.h"

namespace hm {
namespace {

// A graph object with its own parameters, beside the persisted containers of TreeWorld.
struct Checks : test::TreeWorld {
    GameObject* graphObject = nullptr;
    ParameterContainer* graph = nullptr;
    // Declares the parameters that the references below point at, so each test just has to set
    // values.
    Checks() {
        main = &t.engine.buildScene("main", [&](Scene& s) {
            graphObject = &s.createObject("Graph");
            graph = &graphObject->addComponent<ParameterContainer>();
            graph->addInt("Id");
            graph->addBool("Answer");
            graph->addInt("Out");
            graph->addObject("Target");
        });
    }
    template <class T>
    T& add() {
        return graphObject->addComponent<T>();
    }
    // A reference holds the container and the name, not a value, so tests can wire a behaviour
    // first and set the parameter afterwards.
    IntParameterReference intRef(const char* name) { return {{graph, name}}; }
    BoolParameterReference boolRef(const char* name) { return {{graph, name}}; }
};

TEST(ItemChecksTest, ItemNumberAnswersTrueForNone) {
    struct Case {
        const char* name;  // the count's name in the container, or none
        int count;
        bool none;
    };
    // "None" means exactly zero: -1 answers false just like 7. The last case never adds the name,
    // and an absent count reads as zero.
    const Case cases[] = {{"Item12", 0, true}, {"Item12", 1, false}, {"Item12", 7, false},
                          {"Item12", -1, false}, {nullptr, 0, true}};
    for (const Case& c : cases) {
        Checks w;
        // A second container on the same object, used for the counts alone; the id and the answer
        // stay in the first one.
        ParameterContainer& counts = w.graphObject->addComponent<ParameterContainer>();
        if (c.name) counts.addInt(c.name, c.count);
        auto& b = w.add<ItemNumber>();
        b.ParameterContainer = &counts;
        b.intParameter = w.intRef("Id");
        b.boolParameter = w.boolRef("Answer");
        b.keyword = "Item";
        w.graph->setInt("Id", 12);
        // Starts the answer at the opposite of what is expected, so a behaviour that wrote nothing
        // would fail.
        w.graph->setBool("Answer", !c.none);
        b.onStateBegin();
        EXPECT_EQ(w.graph->getBool("Answer"), c.none) << c.count;
    }
}

TEST(ItemChecksTest, ItemboolRaisesOnFirstOccurrenceOnly) {
    Checks w;
    auto& b = w.add<Itembool>();
    b.intParameter = w.intRef("Id");
    b.boolParameter = w.boolRef("Answer");
    // Takes the object that holds the flags, where the other behaviours are given the container
    // itself.
    b.boolobject = &w.zukan->gameObject();
    b.keyword = "Item";
    w.graph->setInt("Id", 5);
    // A first sighting does two things: it raises the answer and sets Item5, and that flag is what
    // makes the next run a repeat.
    b.onStateBegin();
    EXPECT_TRUE(w.graph->getBool("Answer"));
    EXPECT_TRUE(w.zukan->getBool("Item5"));
    // A repeat leaves the answer as the graph set it.
    w.graph->setBool("Answer", false);
    b.onStateBegin();
    EXPECT_FALSE(w.graph->getBool("Answer"));
    // A flag the container does not hold reads as never seen, every time.
    w.graph->setInt("Id", 99);
    b.onStateBegin();
    EXPECT_TRUE(w.graph->getBool("Answer"));
    // Lowered again so that the second true has to be written by the second run and cannot be left
    // over from the first.
    w.graph->setBool("Answer", false);
    b.onStateBegin();
    EXPECT_TRUE(w.graph->getBool("Answer"));
}

TEST(ItemChecksTest, RareCheckAndStoryIcon) {
    Checks w;
    StorysData story;
    story.Id(3);
    story.Icon(11);
    // The row has to be in the registry before the icon lookup runs, since story id 3 is found
    // there.
    w.registry->StorysLists.push_back(story);
    auto& rare = w.add<RareCheck>();
    rare.inParameter = w.intRef("Id");
    rare.outParameter = w.intRef("Out");
    rare.impoter = w.importer;
    w.graph->setInt("Id", 14);
    rare.onStateBegin();
    // Compared with the registry's own row, so the test holds whatever rarity the table gives id
    // 14.
    EXPECT_EQ(w.graph->getInt("Out"), w.registry->Gettentacles(14)->Rare());

    auto& icon = w.add<ParameterFromDatabase>();
    icon.inParameter = w.intRef("Id");
    icon.outParameter = w.intRef("Out");
    icon.impoter = w.importer;
    // Both behaviours write to Out, so 11 must come from the story row and replace the rarity left
    // there before.
    w.graph->setInt("Id", 3);
    icon.onStateBegin();
    EXPECT_EQ(w.graph->getInt("Out"), 11);
}

TEST(ItemChecksTest, ExtracionParameterCopiesOrWritesZero) {
    Checks w;
    GameObject& seed = w.main->createObject("7");
    seed.addComponent<ParameterContainer>().addInt("ItemID", 7);
    auto& b = w.add<ExtracionParameter>();
    b.inputSceneobject.constant = &seed;
    b.intParameterReference = w.intRef("Out");
    b.ParamName = "ItemID";
    b.onStateBegin();
    EXPECT_EQ(w.graph->getInt("Out"), 7);
    // Asks for a name the object does not have. Out still holds 7 at this point, so reading 0
    // shows that a miss is written and not skipped.
    b.ParamName = "goseiID";
    b.onStateBegin();
    EXPECT_EQ(w.graph->getInt("Out"), 0);
}

TEST(ItemChecksTest, ChoiseTargetFlags) {
    struct Case {
        bool on, off, before, after;
    };
    // OFF wins when both flags are set, and with neither set the value stays as it was, whether
    // true or false.
    const Case cases[] = {{true, false, false, true}, {false, true, true, false}, {true, true, true, false},
                          {false, false, true, true}, {false, false, false, false}};
    for (const Case& c : cases) {
        Checks w;
        GameObject& target = w.main->createObject("Target");
        auto& flags = target.addComponent<ParameterContainer>();
        flags.addBool("Used", c.before);
        // The behaviour reaches its target through an object parameter, so the flag changes on
        // that object and not on the graph's.
        w.graph->setObject("Target", &target);
        auto& b = w.add<ChoiseTarget>();
        b.TargetParameter = {{w.graph, "Target"}};
        b.keyword = "Used";
        b.ON = c.on;
        b.OFF = c.off;
        b.onStateBegin();
        EXPECT_EQ(flags.getBool("Used"), c.after) << c.on << c.off;
    }
}

TEST(ItemChecksTest, CalcParameterAddsAndTakes) {
    struct Case {
        bool add, subtract;
        int before, after;
    };
    // With both flags set, 3 becomes 2 and not 3, so subtraction wins instead of cancelling out
    // the addition. Taking from 0 gives -1, as there is no floor at zero.
    const Case cases[] = {
        {true, false, 3, 4}, {false, true, 3, 2}, {false, true, 0, -1}, {true, true, 3, 2},
        // Neither flag: the count is left as it stands.
        {false, false, 3, 3},
    };
    for (const Case& c : cases) {
        Checks w;
        w.tentacle->setInt("Item12", c.before);
        auto& b = w.add<CalcParameter>();
        b.intParameter = w.intRef("Id");
        b.ParameterContainer = w.tentacle;
        b.Number = 1;
        b.keyword = "Item";
        b.additon = c.add;
        b.subtraction = c.subtract;
        w.graph->setInt("Id", 12);
        b.onStateBegin();
        EXPECT_EQ(w.tentacle->getInt("Item12"), c.after) << c.add << c.subtract << c.before;
    }
}

TEST(ItemChecksTest, CalcParameterNeverCreatesAName) {
    Checks w;
    auto& b = w.add<CalcParameter>();
    b.intParameter = w.intRef("Id");
    b.ParameterContainer = w.tentacle;
    b.Number = 1;
    b.keyword = "Item";
    b.additon = true;
    w.graph->setInt("Id", 77);
    // The size is compared as well as the name, so an entry added under some other name would also
    // be caught.
    const size_t before = w.tentacle->parameterCount();
    b.onStateBegin();
    EXPECT_EQ(w.tentacle->parameterCount(), before);
    EXPECT_EQ(w.tentacle->find("Item77"), nullptr);
}

TEST(ItemChecksTest, NeitherFlagKeepsAnotherIdsCountIntact) {
    // A behaviour that added to one id and is then run with neither flag for another id must not copy
    // the first id's count over the second.
    Checks w;
    w.tentacle->setInt("Item1", 5);
    w.tentacle->setInt("Item2", 9);
    auto& b = w.add<CalcParameter>();
    b.intParameter = w.intRef("Id");
    b.ParameterContainer = w.tentacle;
    b.Number = 1;
    b.keyword = "Item";
    b.additon = true;
    w.graph->setInt("Id", 1);
    // This run takes Item1 from 5 to 6, so a value carried over into the next run would show as 6
    // in Item2.
    b.onStateBegin();
    b.additon = false;
    w.graph->setInt("Id", 2);
    b.onStateBegin();
    EXPECT_EQ(w.tentacle->getInt("Item1"), 6);
    EXPECT_EQ(w.tentacle->getInt("Item2"), 9);
}

}  // namespace
}  // namespace hm
