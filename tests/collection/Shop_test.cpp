#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collection/SaleSystem.h"
#include "collection/ShopSystem.h"
#include "collection/TimeUpSet.h"
#include "platform/graphs/flow/Flowchart.h"
#include "platform/graphs/flow/SetVariable.h"
#include "platform/graphs/fsm/StateMachine.h"
#include "tree/TreeWorld.h"

namespace hm {
namespace {

struct StoryRow {
    int id, icon, price;
};

// The persisted containers and importer of TreeWorld, a story container, and a shop object with its
// own parameters, a flowchart that counts the messages it hears, and the behaviour under test.
struct ShopWorld : test::TreeWorld {
    ParameterContainer* story = nullptr;
    GameObject* shop = nullptr;
    ParameterContainer* graph = nullptr;
    Flowchart* flow = nullptr;

    explicit ShopWorld(const std::vector<StoryRow>& rows = {{1, 1, 30}, {2, 2, 40}, {3, 3, 55}}) {
        for (const StoryRow& r : rows) {
            StorysData row;
            row.Id(r.id);
            row.Icon(r.icon);
            row.Spritprice(r.price);
            registry->StorysLists.push_back(row);
        }
        main = &t.engine.buildScene("shop", [&](Scene& s) {
            story = &s.createObject("Story").addComponent<ParameterContainer>();
            story->addInt("Shikigami");
            story->addInt("StoryID");
            shop = &s.createObject("Shop");
            graph = &shop->addComponent<ParameterContainer>();
            graph->addInt("Id");
            graph->addBool("bonus");
            graph->addInt("SpritID");
            graph->addBool("itemUI");
            flow = &shop->addComponent<Flowchart>();
            for (const char* name : {"Itemrare", "Sale", "heardBuy", "heardSale"}) {
                FlowVariable v;
                v.name = name;
                flow->variables.push_back(v);
            }
            countOn("buy", "heardBuy");
            countOn("Sale", "heardSale");
        });
        tentacle->addInt("Sprit0");
    }
    // A block that adds one to `counter` each time `message` arrives.
    void countOn(const char* message, const char* counter) {
        auto& add = shop->addComponent<SetVariable>();
        add.variable = counter;
        add.operation = SetOperation::Add;
        add.intValue = FlexibleInt(1);
        flow->blocks.push_back({std::string("on-") + message, false, message, {Ref<Command>(&add)}});
    }
    ShopSystem& shopSystem() {
        auto& b = shop->addComponent<ShopSystem>();
        b.useParameter = {{graph, "Id"}};
        b.ReisyuParameter = {{object, "Reisyu"}};
        b.rewardParameter = {{graph, "bonus"}};
        b.impoter = importer;
        b.flowchart = flow;
        return b;
    }
    SaleSystem& saleSystem() {
        auto& b = shop->addComponent<SaleSystem>();
        b.objectParameterContainer = object;
        b.tentacleParameterContainer = tentacle;
        b.StoryParameterContainer = story;
        b.impoter = importer;
        b.flowchart = flow;
        return b;
    }
    // A one-state machine around the behaviour, so the engine drives its hooks frame by frame.
    StateMachine& machineAround(StateBehaviour& b) {
        auto& m = shop->addComponent<StateMachine>();
        m.states.push_back({"Run", {Ref<StateBehaviour>(&b)}});
        return m;
    }
    // A creature id of this rarity from TreeWorld's layout.
    int creatureOfRarity(int rare) const {
        for (const auto& row : registry->tentaclesLists)
            if (row.Rare() == rare) return row.Id();
        return 0;
    }
};

TEST(ShopSystemTest, GainFollowsRarityAndIsHalfAgainWithTheBonus) {
    struct Case {
        int rare;
        bool bonus;
        int orbsAfter;  // from 100
    };
    const Case cases[] = {{5, false, 164}, {5, true, 196}, {4, false, 132}, {4, true, 148}, {3, false, 116},
                          {3, true, 124},  {2, false, 108}, {2, true, 112}, {1, false, 108}, {1, true, 112}};
    for (const Case& c : cases) {
        ShopWorld w;
        auto& b = w.shopSystem();
        w.object->setInt("Reisyu", 100);
        w.graph->setInt("Id", w.creatureOfRarity(c.rare));
        w.graph->setBool("bonus", c.bonus);
        b.onStateBegin();
        EXPECT_EQ(w.objectInt("Reisyu"), c.orbsAfter) << "rarity " << c.rare << " bonus " << c.bonus;
        EXPECT_EQ(w.flow->getInt("Itemrare"), c.rare);
        // The stock is the graph's business.
        EXPECT_EQ(w.tentacle->getInt("Item" + std::to_string(w.creatureOfRarity(c.rare))), 0);
    }
}

TEST(ShopSystemTest, AnUnknownCreatureFetchesTheLowestGain) {
    ShopWorld w;
    auto& b = w.shopSystem();
    w.object->setInt("Reisyu", 5);
    w.graph->setInt("Id", 99);
    b.onStateBegin();
    EXPECT_EQ(w.objectInt("Reisyu"), 13);
    EXPECT_EQ(w.flow->getInt("Itemrare"), 0);
}

TEST(ShopSystemTest, TradesOnceAndCallsTheFlowchartEveryLateUpdate) {
    ShopWorld w;
    auto& b = w.shopSystem();
    w.machineAround(b);
    w.graph->setInt("Id", w.creatureOfRarity(4));
    for (int i = 0; i < 3; ++i) w.t.frame();
    EXPECT_EQ(w.objectInt("Reisyu"), 32);
    EXPECT_EQ(w.flow->getInt("heardBuy"), 3);
    EXPECT_EQ(w.flow->getInt("heardSale"), 0);
}

TEST(SaleSystemTest, BuysWhenTheOrbsReachThePrice) {
    struct Case {
        int orbs, price, shikigami;
        int sale, orbsAfter, sprit0After, shikigamiAfter, priceAfter;
    };
    // Story rows price 30, 40 and 55; spirit n + 1 is priced by story n + 1.
    const Case cases[] = {
        {30, 30, 0, 1, 0, 1, 1, 40},    // exactly enough: story 2 prices the next
        {29, 30, 0, 2, 29, 0, 0, 30},   // one short: nothing changes
        {100, 40, 1, 1, 60, 1, 2, 55},  // the next price is story "Shikigami" + 1 of the new count
        {0, 30, 0, 2, 0, 0, 0, 30},
    };
    for (const Case& c : cases) {
        ShopWorld w;
        auto& b = w.saleSystem();
        w.object->setInt("Reisyu", c.orbs);
        w.object->setInt("SpritPrice", c.price);
        w.story->setInt("Shikigami", c.shikigami);
        b.onStateBegin();
        SCOPED_TRACE(testing::Message() << c.orbs << " orbs, price " << c.price << ", " << c.shikigami << " bought");
        EXPECT_EQ(w.flow->getInt("Sale"), c.sale);
        EXPECT_EQ(w.objectInt("Reisyu"), c.orbsAfter);
        EXPECT_EQ(w.tentacle->getInt("Sprit0"), c.sprit0After);
        EXPECT_EQ(w.story->getInt("Shikigami"), c.shikigamiAfter);
        EXPECT_EQ(w.objectInt("SpritPrice"), c.priceAfter);
    }
}

TEST(SaleSystemTest, TheLastSpiritSellsAndNothingIsForSaleAfterIt) {
    ShopWorld w;
    auto& b = w.saleSystem();
    w.object->setInt("Reisyu", 1000);
    w.object->setInt("SpritPrice", 55);
    w.story->setInt("Shikigami", 2);
    b.onStateBegin();
    EXPECT_EQ(w.flow->getInt("Sale"), SaleSystem::Bought);
    EXPECT_EQ(w.story->getInt("Shikigami"), 3);
    EXPECT_EQ(w.objectInt("Reisyu"), 945);
    // No story 4: no price to show.
    EXPECT_EQ(w.objectInt("SpritPrice"), 0);

    // A price of 0 would make every further spirit free; there is no spirit left to sell.
    b.onStateBegin();
    EXPECT_EQ(w.flow->getInt("Sale"), SaleSystem::NotEnough);
    EXPECT_EQ(w.story->getInt("Shikigami"), 3);
    EXPECT_EQ(w.objectInt("Reisyu"), 945);
    EXPECT_EQ(w.tentacle->getInt("Sprit0"), 1);
}

TEST(SaleSystemTest, MissingParametersCountAsZero) {
    ShopWorld w;
    auto& b = w.saleSystem();
    // A bare object container: no orbs and no price read 0, so the first spirit goes for nothing,
    // and writes to the missing names change nothing.
    ParameterContainer& bare = w.shop->addComponent<ParameterContainer>();
    b.objectParameterContainer = &bare;
    b.onStateBegin();
    EXPECT_EQ(w.flow->getInt("Sale"), SaleSystem::Bought);
    EXPECT_EQ(w.story->getInt("Shikigami"), 1);
    EXPECT_EQ(w.tentacle->getInt("Sprit0"), 1);
    EXPECT_EQ(bare.parameterCount(), 0u);
}

TEST(SaleSystemTest, CallsTheFlowchartEveryLateUpdate) {
    ShopWorld w;
    auto& b = w.saleSystem();
    w.machineAround(b);
    w.object->setInt("Reisyu", 100);
    w.object->setInt("SpritPrice", 30);
    w.t.frame();
    w.t.frame();
    EXPECT_EQ(w.flow->getInt("heardSale"), 2);
    EXPECT_EQ(w.flow->getInt("Sale"), SaleSystem::Bought);
    // Bought once, however long the state lasts.
    EXPECT_EQ(w.story->getInt("Shikigami"), 1);
    EXPECT_EQ(w.objectInt("Reisyu"), 70);
}

struct StoryWorld : ShopWorld {
    TimeUpSet* command = nullptr;
    StoryWorld() {
        for (int i = 1; i <= 4; ++i) story->addBool("Story" + std::to_string(i));
        for (int i = 1; i <= 3; ++i) zukan->addBool("Sprit" + std::to_string(i));
        command = &shop->addComponent<TimeUpSet>();
        command->StoryParameterContainer = story;
        command->ZukanParameterContainer = zukan;
        command->ItemparameterContainer = graph;
        command->impoter = importer;
        command->end = 4;
        flow->blocks.push_back({"Memo", false, "", {Ref<Command>(command)}});
    }
    // Runs the command in its block; true when the block went on to its end.
    bool run() {
        bool finished = false;
        flow->executeBlock("Memo", [&] { finished = true; });
        return finished;
    }
    std::string chapters() const {
        std::string s;
        for (int i = 1; i <= 4; ++i) s += story->getBool("Story" + std::to_string(i)) ? '1' : '0';
        return s;
    }
};

TEST(TimeUpSetTest, OpensTheFirstLockedChapterOnly) {
    struct Case {
        std::string before;
        int end;
        std::string after;
    };
    const Case cases[] = {
        {"0000", 4, "1000"}, {"1000", 4, "1100"}, {"1011", 4, "1111"}, {"1111", 4, "1111"},
        {"1100", 2, "1100"},  // nothing past `end` is looked at
        {"0000", 0, "0000"}, {"0000", -3, "0000"},
    };
    for (const Case& c : cases) {
        StoryWorld w;
        for (int i = 0; i < 4; ++i) w.story->setBool("Story" + std::to_string(i + 1), c.before[size_t(i)] == '1');
        w.command->end = c.end;
        w.story->setInt("StoryID", 2);
        EXPECT_TRUE(w.run());
        EXPECT_EQ(w.chapters(), c.after) << c.before << " end " << c.end;
        // The spirit is registered whatever the chapters did.
        EXPECT_TRUE(w.zukan->getBool("Sprit2")) << c.before << " end " << c.end;
        EXPECT_EQ(w.graph->getInt("SpritID"), 2);
        EXPECT_TRUE(w.graph->getBool("itemUI"));
    }
}

TEST(TimeUpSetTest, AChapterFlagTheContainerLacksEndsTheScanAndIsNotMade) {
    StoryWorld w;
    w.story->setBool("Story1", true);
    w.command->end = 6;  // Story5 and Story6 are not in the container
    w.story->setBool("Story2", true);
    w.story->setBool("Story3", true);
    w.story->setBool("Story4", true);
    const size_t before = w.story->parameterCount();
    EXPECT_TRUE(w.run());
    EXPECT_EQ(w.chapters(), "1111");
    EXPECT_EQ(w.story->parameterCount(), before);
}

TEST(TimeUpSetTest, ARegisteredSpiritIsNotShownAgain) {
    StoryWorld w;
    w.story->setInt("StoryID", 3);
    w.zukan->setBool("Sprit3", true);
    w.graph->setInt("SpritID", 7);
    EXPECT_TRUE(w.run());
    EXPECT_EQ(w.chapters(), "1000");
    EXPECT_EQ(w.graph->getInt("SpritID"), 7);
    EXPECT_FALSE(w.graph->getBool("itemUI"));

    // The first time a story's spirit comes up it is registered and shown, the second time not.
    w.story->setInt("StoryID", 1);
    EXPECT_TRUE(w.run());
    EXPECT_TRUE(w.zukan->getBool("Sprit1"));
    EXPECT_EQ(w.graph->getInt("SpritID"), 1);
    EXPECT_TRUE(w.graph->getBool("itemUI"));
    w.graph->setBool("itemUI", false);
    EXPECT_TRUE(w.run());
    EXPECT_FALSE(w.graph->getBool("itemUI"));
    EXPECT_EQ(w.chapters(), "1110");
}

}  // namespace
}  // namespace hm
