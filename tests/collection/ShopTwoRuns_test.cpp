// The shop and the video bonus over the shipped tables and containers, across two runs of the app:
// what is bought and when the bonus began come back with the save.
#include <gtest/gtest.h>

#include "collection/SaleSystem.h"
#include "collection/ShopSystem.h"
#include "data/MasterDataImporter.h"
#include "platform/input/Button.h"
#include "platform/params/ParameterContainer.h"
#include "platform/draw/RichText.h"
#include "platform/graphs/flow/Flowchart.h"
#include "services/TVrewardController.h"
#include "support/ShippedGame.h"

namespace hm {
namespace {

struct AppRun : test::ShippedGame {
    ParameterContainer* values = nullptr;  // this screen's: the creature traded, the tutorial step, the bonus flag
    TVrewardController* tv = nullptr;
    ShopSystem* shop = nullptr;
    SaleSystem* sale = nullptr;
    Flowchart* flow = nullptr;

    // A run of the app on the test's save folder, with a shop screen of its own; the log is this run's.
    void start(DateTime at) {
        logged.clear();
        launch(at, 7);
        Scene& system = *engine().findScene("system");
        GameObject* importer = system.findByPath("/Importer");
        engine().buildScene("shop", [&](Scene& s) {
            GameObject& o = s.createObject("Shop");
            values = &o.addComponent<ParameterContainer>();
            values->addInt("Id");
            values->addInt("tutorial", 31);
            values->addBool("bonus");
            flow = &o.addComponent<Flowchart>();
            for (const char* name : {"Itemrare", "Sale"}) {
                FlowVariable v;
                v.name = name;
                flow->variables.push_back(v);
            }
            GameObject& button = s.createObject("Video");
            button.addComponent<Button>();
            for (const char* child : {"infoText", "SeeText", "TimeText"})
                s.createObject(child, &button).addComponent<RichText>();
            tv = &o.addComponent<TVrewardController>();
            tv->waitTime = 8;
            tv->bonusTime = 3;
            tv->IntParameter = {{values, "tutorial"}};
            tv->BoolParameter = {{values, "bonus"}};
            tv->TVbotton = &button;
            shop = &o.addComponent<ShopSystem>();
            shop->useParameter = {{values, "Id"}};
            shop->ReisyuParameter = {{&container("Object"), "Reisyu"}};
            shop->rewardParameter = {{values, "bonus"}};
            shop->impoter = importer;
            shop->flowchart = flow;
            sale = &o.addComponent<SaleSystem>();
            sale->objectParameterContainer = &container("Object");
            sale->tentacleParameterContainer = &container("Tentacle");
            sale->StoryParameterContainer = &container("Story");
            sale->impoter = importer;
            sale->flowchart = flow;
        });
        runner->frame(1.0 / 60);
    }
    int creatureOfRarity(int rare) {
        for (const auto& row : registry().tentaclesLists)
            if (row.Rare() == rare) return row.Id();
        ADD_FAILURE() << "no creature of rarity " << rare;
        return 0;
    }
    int priceOfStory(int id) {
        const StorysData* row = registry().GetStorys(id);
        EXPECT_NE(row, nullptr) << id;
        return row ? row->Spritprice() : 0;
    }
    void trade(int rare) {
        values->setInt("Id", creatureOfRarity(rare));
        shop->onStateBegin();
    }
};

TEST(ShopTwoRunsTest, SpiritsBoughtAndTheBonusComeBackWithTheSave) {
    AppRun run;
    const DateTime start = DateTime::fromCivil(2026, 3, 1, 12, 0, 0);
    int price1 = 0, price2 = 0, orbsLeft = 0;
    {
        run.start(start);
        price1 = run.priceOfStory(1);
        price2 = run.priceOfStory(2);
        // The main screen priced the first spirit.
        ASSERT_EQ(run.container("Object").getInt("SpritPrice"), price1);
        EXPECT_TRUE(run.tv->TVwatch);

        // Not enough yet; after trading rarity-5 creatures, enough.
        run.sale->onStateBegin();
        EXPECT_EQ(run.flow->getInt("Sale"), SaleSystem::NotEnough);
        int orbs = 0;
        while (orbs < price1) {
            run.trade(5);
            orbs += 64;
        }
        ASSERT_EQ(run.container("Object").getInt("Reisyu"), orbs);
        run.sale->onStateBegin();
        EXPECT_EQ(run.flow->getInt("Sale"), SaleSystem::Bought);
        EXPECT_EQ(run.container("Story").getInt("Shikigami"), 1);
        EXPECT_EQ(run.container("Object").getInt("SpritPrice"), price2);
        EXPECT_EQ(run.container("Object").getInt("Reisyu"), orbs - price1);

        // A video watched to the end.
        run.tv->SetTVrewardTime();
        run.runner->frame(1.0 / 60);
        run.runner->quit();
        EXPECT_EQ(run.logged.count(LogLevel::Error), 0);
        orbsLeft = orbs - price1;
    }
    {
        // A minute later: the bonus runs, and trades pay half as much again.
        run.start(start + TimeSpan::fromTicks(TimeSpan::TicksPerMinute));
        EXPECT_EQ(run.container("Story").getInt("Shikigami"), 1);
        EXPECT_EQ(run.container("Object").getInt("SpritPrice"), price2);
        EXPECT_EQ(run.container("Object").getInt("Reisyu"), orbsLeft);
        EXPECT_TRUE(run.tv->TVreward);
        EXPECT_TRUE(run.values->getBool("bonus"));
        run.trade(3);
        EXPECT_EQ(run.container("Object").getInt("Reisyu"), orbsLeft + 24);
        EXPECT_EQ(run.flow->getInt("Itemrare"), 3);
        run.runner->quit();
    }
}

}  // namespace
}  // namespace hm
