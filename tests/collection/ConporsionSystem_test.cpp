#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "collection/ConporsionSystem.h"
#include "tree/TreeWorld.h"

namespace hm {
namespace {

// Answers the draws it is given, in order, and notes every range asked for.
class ScriptedRandom final : public Random {
public:
    std::deque<int> ints;
    std::vector<std::pair<int, int>> asked;
    int rangeInt(int lo, int hi) override {
        asked.emplace_back(lo, hi);
        if (ints.empty()) return lo;
        int v = ints.front();
        ints.pop_front();
        EXPECT_TRUE(v >= lo && v < hi) << v << " outside [" << lo << "," << hi << ")";
        return v;
    }
    float rangeFloat(float lo, float) override { return lo; }
};

struct Synthesis {
    ManualClock clock;
    ScriptedRandom random;
    Log log;
    Engine engine{clock, random, log};
    GameObject* importer = nullptr;
    GameObject* seed = nullptr;
    ParameterContainer* graph = nullptr;  // the graph's own values: the seed and the creature fed
    ConporsionSystem* synthesis = nullptr;

    Synthesis(int rarity, int level) {
        log.setStderr(false);
        engine.buildScene("main", [&](Scene& s) {
            importer = &s.createObject("Importer");
            test::fillCreatures(importer->addComponent<MasterDataImporter>());
            seed = &s.createObject("1");
            auto& p = seed->addComponent<ParameterContainer>();
            p.addInt("ItemID");
            p.addInt("goseiID");
            GameObject& machine = s.createObject("Graph");
            graph = &machine.addComponent<ParameterContainer>();
            graph->addObject("Seed", seed);
            graph->addInt("Feed");
            graph->addInt("Rare", rarity);
            graph->addInt("Level", level);
            synthesis = &machine.addComponent<ConporsionSystem>();
            synthesis->impoter = importer;
            synthesis->Target.container = graph;
            synthesis->Target.name = "Seed";
            synthesis->ItemParameter.container = graph;
            synthesis->ItemParameter.name = "Feed";
            synthesis->flexibleInt = FlexibleInt::bound({{graph, "Rare"}});
            synthesis->flexibleInt2 = FlexibleInt::bound({{graph, "Level"}});
        });
        synthesis->onStateAwake();
    }

    // Feeds `fed` to a seed of `seedId` with the given draws; answers the seed's new id.
    int feed(int seedId, int fed, std::deque<int> draws) {
        seed->getComponent<ParameterContainer>()->setInt("ItemID", seedId);
        seed->getComponent<ParameterContainer>()->setInt("goseiID", 0);
        graph->setInt("Feed", fed);
        random.ints = std::move(draws);
        random.asked.clear();
        synthesis->onStateBegin();
        return seed->getComponent<ParameterContainer>()->getInt("ItemID");
    }
};

// Same-colour pairs for each combined family: seed and fed creature, black, white and rare.
struct FamilyPairs {
    const char* family;
    int black[2], white[2], rare[2];
};
const FamilyPairs kPairs[] = {
    {"niku", {1, 9}, {4, 12}, {7, 15}},     // mushi fed kusa
    {"umi", {17, 2}, {20, 5}, {23, 8}},     // uroko fed mushi
    {"aku", {10, 18}, {13, 21}, {16, 24}},  // kusa fed uroko
};

// The id for draws e = 1..5 in each level band.
struct Cell {
    const char* family;
    const char* colour;
    int low[5], middle[5], high[5];
};
const Cell kCells[] = {
    {"niku", "black", {25, 25, 25, 25, 25}, {25, 25, 25, 26, 26}, {25, 25, 26, 26, 27}},
    {"niku", "white", {28, 28, 28, 28, 28}, {28, 28, 28, 30, 30}, {28, 28, 30, 30, 29}},
    {"niku", "rare", {31, 31, 31, 31, 31}, {31, 31, 31, 31, 31}, {31, 31, 31, 32, 32}},
    {"umi", "black", {33, 33, 33, 33, 33}, {33, 33, 33, 34, 34}, {33, 33, 34, 34, 35}},
    {"umi", "white", {36, 36, 36, 36, 36}, {36, 36, 36, 37, 37}, {36, 36, 37, 37, 38}},
    {"umi", "rare", {39, 39, 39, 39, 39}, {39, 39, 39, 39, 39}, {39, 39, 39, 40, 40}},
    {"aku", "black", {41, 41, 41, 41, 41}, {41, 41, 41, 42, 42}, {41, 41, 42, 42, 43}},
    {"aku", "white", {44, 44, 44, 44, 44}, {44, 44, 44, 45, 45}, {44, 44, 45, 45, 46}},
    {"aku", "rare", {47, 47, 47, 47, 47}, {47, 47, 47, 47, 47}, {47, 47, 47, 48, 48}},
};

const int* pairFor(const Cell& c) {
    for (auto& p : kPairs)
        if (std::string(p.family) == c.family) {
            const std::string colour = c.colour;
            return colour == "black" ? p.black : colour == "white" ? p.white : p.rare;
        }
    return nullptr;
}

TEST(ConporsionSystemTest, EveryCellOfTheIdTable) {
    const int levels[] = {0, 2, 3, 4, 7, 8, 10};
    for (const Cell& c : kCells)
        for (int level : levels) {
            const int* expected = level <= 3 ? c.low : level <= 7 ? c.middle : c.high;
            for (int e = 1; e <= 5; ++e) {
                Synthesis s(0, level);
                const int* pair = pairFor(c);
                const int got = s.feed(pair[0], pair[1], {e});
                EXPECT_EQ(got, expected[e - 1]) << c.family << " " << c.colour << " level " << level << " e " << e;
                // Same colours: no colour draw, one id draw from 1 to 5.
                ASSERT_EQ(s.random.asked.size(), 1u);
                EXPECT_EQ(s.random.asked[0], (std::pair<int, int>{1, 6}));
                EXPECT_EQ(s.seed->name(), std::to_string(got));
                EXPECT_EQ(s.seed->getComponent<ParameterContainer>()->getInt("goseiID"), pair[1]);
            }
        }
}

TEST(ConporsionSystemTest, FamilyRuleIsSymmetric) {
    struct Case {
        int seed, fed, result;
    };
    // Black with black at a low level: the first black id of the result family.
    const Case cases[] = {{1, 9, 25}, {9, 1, 25}, {1, 17, 33}, {17, 1, 33}, {9, 17, 41}, {17, 9, 41}};
    for (const Case& c : cases) {
        Synthesis s(0, 1);
        EXPECT_EQ(s.feed(c.seed, c.fed, {3}), c.result) << c.seed << "+" << c.fed;
    }
}

TEST(ConporsionSystemTest, MixedColoursDrawColourThenId) {
    struct Case {
        int rarity, d;
        const char* colour;
    };
    const Case cases[] = {
        {0, 1, "black"}, {0, 5, "black"}, {0, 6, "white"}, {0, 9, "white"}, {2, 2, "rare"}, {2, 3, "black"},
        {2, 7, "black"}, {2, 8, "white"}, {4, 9, "black"}, {9, 9, "rare"},  {12, 1, "rare"},
    };
    for (const Case& c : cases) {
        Synthesis s(c.rarity, 1);
        // mushi black fed kusa white: a mixed pair into niku.
        const int got = s.feed(1, 12, {c.d, 1});
        ASSERT_EQ(s.random.asked.size(), 2u);
        EXPECT_EQ(s.random.asked[0], (std::pair<int, int>{1, 10}));
        EXPECT_EQ(s.random.asked[1], (std::pair<int, int>{1, 6}));
        EXPECT_EQ(s.synthesis->lastResultColor(), c.colour) << "rarity " << c.rarity << " d " << c.d;
        const int expected = std::string(c.colour) == "black" ? 25 : std::string(c.colour) == "white" ? 28 : 31;
        EXPECT_EQ(got, expected);
    }
}

TEST(ConporsionSystemTest, TreeValuesAreTakenOnceAtAwake) {
    Synthesis s(0, 8);
    // A level-up after the graph was made does not reach this behaviour.
    s.graph->setInt("Level", 2);
    EXPECT_EQ(s.feed(1, 9, {5}), 27);
}

TEST(ConporsionSystemTest, PairsOutsideTheRuleLeaveTheSeedAlone) {
    struct Case {
        int seed, fed;
    };
    // Same family, a seed already turned, a combined creature fed, no creature at all.
    const Case cases[] = {{1, 2}, {25, 9}, {1, 33}, {0, 9}, {1, 0}};
    for (const Case& c : cases) {
        Synthesis s(0, 1);
        // A valid run first, so the behaviour has a result it could wrongly hand on.
        s.feed(1, 9, {1});
        const int got = s.feed(c.seed, c.fed, {1, 1});
        EXPECT_EQ(got, c.seed) << c.seed << "+" << c.fed;
        EXPECT_EQ(s.seed->getComponent<ParameterContainer>()->getInt("goseiID"), 0);
        EXPECT_TRUE(s.random.asked.empty());
    }
}

}  // namespace
}  // namespace hm
