/*
 * Checks how WoodSystem looks up the wood row of the current level and publishes it into the
 * shared object container. Each test writes "WoodsLevel" first and builds the main screen after,
 * since creating the tree publishes once. The getters look the level up at each call, while the
 * published values stay as they were until SetObjectParameter runs again.
 */
#include <gtest/gtest.h>

#include "tree/SpawnerWorld.h"

namespace hm {
namespace {

using test::SpawnerWorld;

TEST(WoodSystemTest, AnswersTheRowOfTheCurrentLevel) {
    // Out of order, and level 3 twice: the earlier row answers.
    SpawnerWorld w({{4, 400, 4, 4, 8, 70, 140, 4, 30},
                    {3, 300, 3, 3, 6, 50, 100, 2, 40},
                    {3, 999, 9, 9, 9, 9, 9, 9, 9},
                    {1, 100, 1, 1, 5, 30, 60, 0, 60}});
    w.object->setInt("WoodsLevel", 3);
    w.buildMain();
    WoodSystem& s = *w.woodSystem;
    EXPECT_EQ(s.GetWoodsLevel(), 3);
    EXPECT_EQ(s.GetWoodsNextValue(), 300);
    EXPECT_EQ(s.GetWoodsTap(), 3);
    EXPECT_EQ(s.GetWoodsGraphic(), 3);
    EXPECT_EQ(s.GetWoodsSeedsNumber(), 6);
    EXPECT_EQ(s.GetWoodsTimeUnder(), 50);
    EXPECT_EQ(s.GetWoodsTimeUpper(), 100);
    EXPECT_EQ(s.GetWoodsRare(), 2);
    EXPECT_EQ(s.GetWoodsRepawnTime(), 40);
    // Published at the tree's creation.
    EXPECT_EQ(w.objectInt("WoodTap"), 3);
    EXPECT_EQ(w.objectInt("WoodNextValue"), 300);
    EXPECT_EQ(w.objectInt("WoodGraphic"), 3);
    EXPECT_EQ(w.objectInt("WoodTimeUnder"), 50);
    EXPECT_EQ(w.objectInt("WoodTimeUpper"), 100);
    EXPECT_EQ(w.objectInt("WoodRare"), 2);

    // The operations follow a raised level at once; the published values wait for the next publish.
    w.object->setInt("WoodsLevel", 4);
    w.object->setInt("woodHP", 77);
    w.object->setInt("current", 2);
    EXPECT_EQ(s.GetWoodsTimeUpper(), 140);
    EXPECT_EQ(w.objectInt("WoodTimeUpper"), 100);
    s.SetObjectParameter();
    EXPECT_EQ(w.objectInt("WoodTimeUpper"), 140);
    EXPECT_EQ(w.objectInt("WoodNextValue"), 400);
    // Publishing must leave the level, woodHP and current alone; 77 and 2 are values no row holds
    // in this test, so an overwrite would show.
    EXPECT_EQ(w.objectInt("WoodsLevel"), 4);
    EXPECT_EQ(w.objectInt("woodHP"), 77);
    EXPECT_EQ(w.objectInt("current"), 2);
}

TEST(WoodSystemTest, LevelWithoutRowAnswersZero) {
    SpawnerWorld w;
    // The default table has only level 1, so no row matches 12.
    w.object->setInt("WoodsLevel", 12);
    w.buildMain();
    EXPECT_EQ(w.woodSystem->GetWoodsSeedsNumber(), 0);
    EXPECT_EQ(w.woodSystem->GetWoodsRepawnTime(), 0);
}

}  // namespace
}  // namespace hm
