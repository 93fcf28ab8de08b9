// The sounds the shipped scenes ask for as a player goes: the main screen's music, a trade, a purchase
// refused, a spirit's arrival, the story's music while a chapter is read and the main screen's again
// after (the last chapter's ending music: StoryScreens_test). A recording sound player stands in for
// the window's; every name asked for is a file in content/sound.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/HeardSounds.h"
#include "support/ShippedGame.h"

namespace hm {
namespace {

struct GameSounds : ::testing::Test, test::ShippedGame {
    test::HeardSounds heard;
    GameSounds() {
        launch(DateTime::fromCivil(2026, 1, 1, 9, 0, 0), 5);
        engine().provide<SoundPlayer>(&heard);  // before the first frame, where the screens start
        container("Scene").setInt("TutorialStep", 31);
        frames(2, 1.0 / 60);
    }
    ~GameSounds() override { engine().provide<SoundPlayer>(nullptr); }
    // Taps the reader's lines until its memory shows.
    void readToTheEnd() {
        for (int i = 0; i < 200 && find("chapter", "/UI/Panel/Dialogue")->activeInHierarchy(); ++i)
            tap("chapter", "/UI/Panel/Dialogue");
        frames(2, 1.0 / 60);
    }
};

TEST_F(GameSounds, EachEventOfTheStoryLoopIsHeardAndEveryNameIsAShippedFile) {
    EXPECT_EQ(heard.playing(), "music");
    ParameterContainer& object = container("Object");
    container("Tentacle").setInt("Item1", 10);
    tap("main", "/UI/Bottom/ShopButton");
    ASSERT_NE(engine().findScene("shop"), nullptr);
    tap("shop", "/UI/Panel/List/1");
    tap("shop", "/UI/Panel/Trade");
    frames(2, 1.0 / 60);
    EXPECT_TRUE(heard.effect("trade"));
    object.setInt("Reisyu", 0);
    tap("shop", "/UI/Panel/Buy");
    frames(2, 1.0 / 60);
    EXPECT_TRUE(heard.effect("error")) << "a purchase refused for want of orbs";
    EXPECT_FALSE(heard.effect("spirit"));

    object.setInt("Reisyu", object.getInt("SpritPrice"));
    tap("shop", "/UI/Panel/Buy");
    frames(3, 1.0 / 60);
    ASSERT_NE(engine().findScene("welcome"), nullptr);
    EXPECT_TRUE(heard.effect("spirit"));
    tap("welcome", "/UI/Panel/Read");
    frames(3, 1.0 / 60);
    ASSERT_NE(engine().findScene("chapter"), nullptr);
    EXPECT_EQ(heard.playing(), "story");
    readToTheEnd();
    EXPECT_EQ(heard.playing(), "story") << "the ending's music belongs to the last chapter only";
    tap("chapter", "/UI/Panel/Back");
    frames(3, 1.0 / 60);
    EXPECT_EQ(engine().findScene("chapter"), nullptr);
    EXPECT_EQ(heard.playing(), "music");

    for (const auto& name : heard.effects)
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(runner->session().content().resolve("sound")) / (name + ".wav"))) << name;
    for (const auto& name : heard.music)
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(runner->session().content().resolve("sound")) / (name + ".ogg"))) << name;
}

// The last spirit's welcome says the story ends with it, to the ending's music; any other's does not.
TEST_F(GameSounds, TheLastSpiritsWelcomeEndsTheStory) {
    ParameterContainer& story = container("Story");
    ParameterContainer& object = container("Object");
    for (int came : {1, 30}) {
        SCOPED_TRACE(came);
        for (int n = 1; n < came; ++n) story.setBool("Story" + std::to_string(n), true);
        story.setInt("Shikigami", came - 1);
        story.setInt("StorySave", came - 1);
        container("Tentacle").setInt("Sprit0", came - 1);
        object.setInt("Reisyu", 1000000);
        heard.music.clear();
        tap("main", "/UI/Bottom/ShopButton");
        tap("shop", "/UI/Panel/Buy");
        frames(3, 1.0 / 60);
        ASSERT_NE(engine().findScene("welcome"), nullptr);
        EXPECT_EQ(story.getInt("Shikigami"), came);
        EXPECT_TRUE(heard.effect("spirit"));
        const bool last = came == 30;
        EXPECT_EQ(find("welcome", "/UI/Panel/LastTitle")->activeSelf(), last);
        EXPECT_EQ(find("welcome", "/UI/Panel/Title")->activeSelf(), !last);
        EXPECT_EQ(heard.playing(), last ? "ending" : "");
        tap("welcome", "/UI/Panel/Close");
        frames(2, 1.0 / 60);
        ASSERT_EQ(engine().findScene("welcome"), nullptr);
    }
}

}  // namespace
}  // namespace hm
