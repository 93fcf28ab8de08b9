// What a harvest shows, on the shipped scenes and tables, in each language: the card of what was got
// (picture, name, stars, NEW for a first, a rare one as an event), which takes no tap and goes by itself,
// and the button that harvests every grown seed at once, whose harvests show together.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "data/MasterDataImporter.h"
#include "data/RareChengeToStar.h"
#include "platform/draw/DrawList.h"
#include "platform/draw/Image.h"
#include "platform/draw/Label.h"
#include "platform/draw/RichText.h"
#include "platform/draw/TextMeasurer.h"
#include "state/UserData.h"
#include "support/ShippedGame.h"
#include "tree/HarvestCard.h"

namespace hm {
namespace {

// A new game in the language of the test, its tutorial read.
struct Harvests : ::testing::TestWithParam<const char*>, test::ShippedGame {
    Harvests() { launchIn(GetParam()); }
    static ParameterContainer& params(GameObject* o) { return *o->getComponent<ParameterContainer>(); }
    std::vector<GameObject*> seeds(bool grown) {
        std::vector<GameObject*> out;
        for (GameObject* s : engine().findAllWithTag("shoku"))
            if (params(s).getBool("TimeUP") == grown && !s->pendingDestroy()) out.push_back(s);
        return out;
    }
    // Plays on until at least `n` seeds are grown, and their graphs have seen it.
    void untilGrown(size_t n) {
        for (int i = 0; i < 600 && seeds(true).size() < n; ++i) frames(1, 1);
        ASSERT_GE(seeds(true).size(), n);
        frames(2, 1.0 / 60);
    }
    HarvestCard& card() { return *find("main", "/UI/Harvest")->getComponent<HarvestCard>(); }
    GameObject* part(const std::string& name) { return find("main", "/UI/Harvest/Card" + (name.empty() ? "" : "/" + name)); }
    std::string text(const std::string& name) { return part(name)->getComponent<TextComponent>()->text; }
    // The card as a player sees it: what is in front, and whether the card is up.
    void expectFront(int id, bool isNew, int caption) {
        const tentaclesData& row = *registry().Gettentacles(id);
        ASSERT_TRUE(card().showing());
        EXPECT_TRUE(part("")->activeInHierarchy());
        EXPECT_EQ(part("Picture")->getComponent<Image>()->sprite.address, "creatures/" + std::to_string(id) + ".png");
        // The name in the player's language: the table's own in Japanese, its translation otherwise.
        EXPECT_EQ(text("Name"), registry().Translated("tentacles", id, "name", row.Name()));
        if (registry().SetLanguage != setlanguage::日本語) {
            EXPECT_NE(text("Name"), row.Name());
        }
        RareChengeToStar stars;
        stars.Itemrate = row.Rare();
        EXPECT_EQ(text("Stars"), stars.Rarestar());
        EXPECT_EQ(part("New")->activeSelf(), isNew);
        EXPECT_EQ(part("Rare")->activeSelf(), row.Rare() >= 4);
        EXPECT_EQ(text("Caption"), ui(caption));
    }
    // Harvests the seed by a tap, after making it creature `id` when one is given.
    int harvest(GameObject* seed, int id = 0) {
        if (id) params(seed).setInt("ItemID", id);
        const int got = params(seed).getInt("ItemID");
        engine().click(*seed);
        frames(1, 1.0 / 60);
        return got;
    }
};

TEST_P(Harvests, AHarvestShowsWhatWasGotForAMomentAndTakesNoTap) {
    untilGrown(2);
    std::vector<GameObject*> ripe = seeds(true);
    EXPECT_FALSE(card().showing());
    const int first = harvest(ripe[0]);
    expectFront(first, true, 96);
    EXPECT_EQ(text("Count"), "");
    EXPECT_FALSE(part("Others")->activeSelf());

    // No part of the card takes a tap: a tap there reaches what lies under it.
    EstimatingTextMeasurer measurer;
    DrawListBuilder builder(&runner->sprites(), measurer);
    const DrawList list = builder.build(engine());
    int drawn = 0;
    for (const DrawItem& item : list.items) {
        if (item.path.rfind("/UI/Harvest/", 0) != 0) continue;
        ++drawn;
        GameObject* hit = list.hitTest({item.rect.x + item.rect.width / 2, item.rect.y + item.rect.height / 2});
        EXPECT_TRUE(!hit || hit->path().rfind("/UI/Harvest/", 0) != 0) << item.path << " takes the tap";
    }
    EXPECT_GT(drawn, 3) << "the card is not drawn";

    // The next tap harvests at once, and the card shows that one.
    const int second = harvest(ripe[1], first);
    EXPECT_EQ(container("Tentacle").getInt("Item" + std::to_string(second)), 2);
    expectFront(second, false, 5);
    // It goes by itself, after a couple of seconds.
    frames(150, 1.0 / 60);
    EXPECT_FALSE(card().showing());
    EXPECT_FALSE(part("")->activeSelf());

    // A five-star creature is an event: its rim, its caption once it is no longer new, and it stays longer.
    untilGrown(2);
    ripe = seeds(true);
    expectFront(harvest(ripe[0], 32), true, 96);
    frames(150, 1.0 / 60);
    EXPECT_TRUE(card().showing()) << "a rare one went as soon as any other";
    frames(90, 1.0 / 60);
    EXPECT_FALSE(card().showing());
    expectFront(harvest(ripe[1], 32), false, 701);
    EXPECT_EQ(logged.count(LogLevel::Error), 0);
}

TEST_P(Harvests, HarvestAllTakesEveryGrownSeedAndOnlyThoseAndShowsThemTogether) {
    GameObject* button = find("main", "/UI/HarvestAll");
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->activeSelf()) << "the button with nothing grown";
    // Two seeds grown or more, and one still growing: when the last grows with the others, one harvested
    // by hand makes room for a new one.
    for (int i = 0; i < 600 && (seeds(true).size() < 2 || seeds(false).empty()); ++i) {
        EXPECT_EQ(button->activeSelf(), seeds(true).size() >= 2) << "at " << i << " s";
        if (seeds(true).size() == 3) harvest(seeds(true).front());
        frames(1, 1);
    }
    frames(2, 1.0 / 60);
    const std::vector<GameObject*> ripe = seeds(true), growing = seeds(false);
    ASSERT_GE(ripe.size(), 2u);
    ASSERT_FALSE(growing.empty());
    EXPECT_TRUE(button->activeSelf());
    EXPECT_EQ(find("main", "/UI/HarvestAll/Caption")->getComponent<RichText>()->text, ui(702));
    // One of them a first find, the other a creature held already.
    params(ripe[1]).setInt("ItemID", params(ripe[0]).getInt("ItemID") % 24 + 1);
    container("Tentacle").setInt("Item" + std::to_string(params(ripe[1]).getInt("ItemID")), 1);
    container("Zukan").setBool("Item" + std::to_string(params(ripe[1]).getInt("ItemID")), true);
    std::map<int, int> expected;
    for (GameObject* s : ripe) ++expected[params(s).getInt("ItemID")];
    for (auto& [id, n] : expected) n += container("Tentacle").getInt("Item" + std::to_string(id));
    const size_t logBefore = UserData::listOfMemory(engine()).GetShokuMemorysList()->size();

    tap("main", "/UI/HarvestAll");
    for (auto& [id, n] : expected) EXPECT_EQ(container("Tentacle").getInt("Item" + std::to_string(id)), n) << id;
    EXPECT_EQ(UserData::listOfMemory(engine()).GetShokuMemorysList()->size(), logBefore + ripe.size());
    const std::vector<GameObject*> left = engine().findAllWithTag("shoku");
    for (GameObject* s : ripe) EXPECT_EQ(std::count(left.begin(), left.end(), s), 0) << "a grown seed is still out";
    for (GameObject* s : growing) {
        EXPECT_EQ(std::count(left.begin(), left.end(), s), 1) << "a growing seed went";
        EXPECT_FALSE(params(s).getBool("HarvestAll")) << "a growing seed was asked";
    }
    // Together on the card: every one harvested, the number, and the others in the row below.
    ASSERT_TRUE(card().showing());
    EXPECT_EQ(card().shown().size(), ripe.size());
    EXPECT_EQ(text("Count"), "×" + std::to_string(ripe.size()));
    ASSERT_TRUE(part("Others")->activeSelf());
    int others = 0;
    for (auto& slot : part("Others")->children()) others += slot->activeSelf();
    EXPECT_EQ(others, int(ripe.size()) - 1);
    EXPECT_FALSE(button->activeSelf()) << "the button with fewer than two grown";
    EXPECT_EQ(logged.count(LogLevel::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, Harvests, ::testing::Values("ja", "zh", "en"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace hm
