// The story's screens on the shipped content: the story list, the chapter reader, the memory screen,
// the spirits in the encyclopedia and the main screen's map after a restart. The story is put where a
// test needs it through the containers; what the screens show comes from the tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "app/Language.h"
#include "app/frontend/FrontEnd.h"
#include "data/MasterDataImporter.h"
#include "platform/draw/DrawList.h"
#include "platform/draw/Image.h"
#include "platform/draw/Label.h"
#include "platform/draw/RichText.h"
#include "platform/input/Slider.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/draw/TextLayout.h"
#include "platform/draw/TextMeasurer.h"
#include "platform/graphs/flow/Flowchart.h"
#include "support/ShippedGame.h"
#include "state/UserData.h"
#include "support/HeardSounds.h"

namespace hm {
namespace {

struct StoryScreens : ::testing::Test, test::ShippedGame {
    StoryScreens() { start(); }
    // A run of the app on the test's save folder, the first-run pages already read.
    void start(DateTime at = DateTime::fromCivil(2026, 1, 1, 9, 0, 0)) {
        launch(at, 3);
        skipTutorial();
        frames(2);
    }
    // Quits and starts again on the same save.
    void restart() { start(); }
    // The shipped translation table's text for a cell, or a note that it has none.
    std::string translation(const std::string& language, const std::string& table, int row, const std::string& column) {
        for (const translationsData& t : language == "zh" ? registry().zhLists : registry().enLists)
            if (t.Table() == table && t.Row() == row && t.Column() == column) return t.Text();
        return "(no " + language + " text for " + table + " " + std::to_string(row) + " " + column + ")";
    }
    template <class T> std::string text(const char* scene, const std::string& path) {
        GameObject* o = find(scene, path);
        T* t = o ? o->getComponent<T>() : nullptr;
        return t ? t->text : "(no label at " + path + ")";
    }
    // The frame as the window draws it now, in the fonts of `language` when one is given.
    DrawList drawnNow(const char* language = nullptr) {
        std::string error;
        auto fe = FrontEnd::offscreen(engine(), runner->sprites(), 540, 960, error);
        EXPECT_TRUE(fe) << error;
        if (!fe) return {};
        if (language) fe->fonts().setLanguage(language);
        fe->drawFrame();
        return fe->lastDrawn();
    }
    void frames(int n) { ShippedGame::frames(n, 1.0 / 60); }
    void tap(const char* scene, const std::string& path) {
        GameObject* o = find(scene, path);
        ASSERT_NE(o, nullptr) << scene << ":" << path;
        engine().click(*o);
        frames(3);
    }
    void open(const char* screen) {
        find("main", "/Screens")->getComponent<Flowchart>()->sendMessage(screen);
        frames(3);
        ASSERT_NE(engine().findScene(screen), nullptr) << screen;
    }
    // The first `chapters` spirits welcomed and their chapters opened; `read` of them read.
    void reach(int chapters, int read) {
        for (int n = 1; n <= chapters; ++n) {
            container("Story").setBool("Story" + std::to_string(n), true);
            container("Zukan").setBool("Sprit" + std::to_string(registry().GetStorys(n)->Icon()), true);
        }
        container("Story").setInt("Shikigami", chapters);
        container("Story").setInt("StorySave", read);
        container("Tentacle").setInt("Sprit0", chapters);
    }
    // A spirit bought, its welcome left unseen as the app closes, and the app back a day later: the
    // summary of the day away (returned) is up and the welcome still owed.
    GameObject* backADayAfterAWelcomeLeftUnseen() {
        reach(2, 2);
        container("Object").setInt("Reisyu", 100000);
        open("shop");
        tap("shop", "/UI/Panel/Buy");
        runner->quit();
        runner.reset();
        start(DateTime::fromCivil(2026, 1, 2, 9, 0, 0));
        frames(10);
        return find("welcomeback", "/UI/Panel");
    }
    // The next spirit bought, its chapter opened from the welcome and left at once with Back (to the
    // main screen, loaded anew).
    void readTheNextSpiritsChapterFromItsWelcome() {
        container("Object").setInt("Reisyu", 100000);
        open("shop");
        tap("shop", "/UI/Panel/Buy");
        frames(3);
        tap("welcome", "/UI/Panel/Read");
        ASSERT_NE(engine().findScene("chapter"), nullptr);
        // The chapter that came with the spirit, reached straight from the shop.
        EXPECT_EQ(text<RichText>("chapter", "/UI/Panel/Number"), std::to_string(container("Story").getInt("Shikigami")));
        tap("chapter", "/UI/Panel/Back");
        frames(3);
    }
    // Who said what, line by line, in the chapter read last.
    std::vector<std::pair<std::string, std::string>> shownLines;
    // Every text a scene's labels show under `path`.
    std::vector<std::string> textsUnder(const char* scene, const std::string& path) {
        std::vector<std::string> out;
        GameObject* root = find(scene, path);
        if (!root) return {"(nothing at " + path + ")"};
        root->forEachInTree([&](GameObject& o) {
            if (!o.activeInHierarchy()) return;
            for (auto* label : o.getComponents<TextComponent>())
                if (!label->text.empty()) out.push_back(label->text);
        });
        return out;
    }
    // Plays a chapter from the story list to its end. Under each line a mark says whether more follow
    // ("▼") or it is the last ("■").
    void readChapter(int n) {
        open("story");
        tap("story", "/UI/List/" + std::to_string(n) + "/Button");
        ASSERT_NE(engine().findScene("chapter"), nullptr);
        EXPECT_EQ(text<RichText>("chapter", "/UI/Panel/Number"), std::to_string(n));
        std::string marks;
        shownLines.clear();
        for (int i = 0; i < 40 && !find("chapter", "/UI/Panel/Memory")->activeSelf(); ++i) {
            marks += text<RichText>("chapter", "/UI/Panel/Dialogue/Mark") == "■" ? 'L' : 'M';
            shownLines.push_back({text<Label>("chapter", "/UI/Panel/Dialogue/Speaker"),
                                  text<RichText>("chapter", "/UI/Panel/Dialogue/Line")});
            tap("chapter", "/UI/Panel/Dialogue");
        }
        ASSERT_TRUE(find("chapter", "/UI/Panel/Memory")->activeSelf()) << "chapter " << n << " never ended";
        ASSERT_GE(marks.size(), 2u);
        EXPECT_EQ(marks, std::string(marks.size() - 1, 'M') + "L") << "chapter " << n;
    }
};

// A purchase's welcome is still to come when the app closes: the next start shows it, and once the
// player has left it, no later start shows it again. Either way out of it counts as seen.
TEST_F(StoryScreens, AWelcomeNotYetSeenComesBackAfterTheAppIsClosed) {
    reach(2, 2);
    int chapter = 2;
    for (const char* leave : {"/UI/Panel/Close", "/UI/Panel/Read"}) {
        ++chapter;
        container("Object").setInt("Reisyu", 100000);
        open("shop");
        tap("shop", "/UI/Panel/Buy");
        ASSERT_EQ(container("Story").getInt("Shikigami"), chapter) << leave;
        const int spirit = registry().GetStorys(chapter)->Icon();
        // Closed at once, before the main screen has had a frame to open the welcome.
        runner->quit();
        runner.reset();
        start();
        // It opens once nothing else waits to be read (the main screen's questions are put away).
        frames(3);
        ASSERT_NE(engine().findScene("welcome"), nullptr) << leave << ": the welcome did not come back";
        EXPECT_EQ(text<RichText>("welcome", "/UI/Panel/Name"), registry().GetSprits(spirit)->Name()) << leave;
        // Closed again while it is up: it is still owed.
        restart();
        frames(3);
        ASSERT_NE(engine().findScene("welcome"), nullptr) << leave;
        tap("welcome", leave);
        EXPECT_EQ(engine().findScene("welcome"), nullptr) << leave;
        if (std::string(leave) == "/UI/Panel/Read") {
            // Read opens the chapter that came with this spirit, not the one last read before the restart.
            ASSERT_NE(engine().findScene("chapter"), nullptr);
            EXPECT_EQ(text<RichText>("chapter", "/UI/Panel/Number"), std::to_string(chapter));
            EXPECT_EQ(text<RichText>("chapter", "/UI/Panel/Title"), registry().GetStorys(chapter)->Name());
            // Read from the welcome, the chapter leads back to the main screen alone.
            tap("chapter", "/UI/Panel/Back");
            EXPECT_EQ(engine().findScene("chapter"), nullptr);
            EXPECT_EQ(engine().findScene("story"), nullptr);
        }
        restart();
        frames(10);
        EXPECT_EQ(engine().findScene("welcome"), nullptr) << leave << ": a welcome seen came back";
        EXPECT_EQ(container("Object").getBool("itemUI"), false) << leave;
    }
    EXPECT_EQ(logged.count(LogLevel::Error), 0);
}

// A run that began with no seed out (every one harvested before the app closed): its seeds are the
// same after a chapter as before, whether the chapter was read from its welcome or from the story list.
// The game saved its live seeds meanwhile, and the main screen, loaded anew after the chapter, must not
// make them over again from that list.
TEST_F(StoryScreens, TheSeedsOutAreTheSameAfterAChapterAsBefore) {
    reach(2, 2);
    restart();
    ASSERT_TRUE(engine().findAllWithTag("shoku").empty());
    for (int i = 0; i < 600; ++i) runner->frame(1);
    auto seedsOut = [&] {
        std::vector<std::pair<float, float>> at;
        for (GameObject* seed : engine().findAllWithTag("shoku"))
            at.emplace_back(seed->transform().localPosition.x, seed->transform().localPosition.y);
        std::sort(at.begin(), at.end());
        return at;
    };
    const auto before = seedsOut();
    ASSERT_EQ(int(before.size()), registry().Getwoods(1)->Shokusyu()) << "the tree is full";
    // Hidden a moment (a call comes in): the game saves, its live seeds with it.
    engine().sendPause(true);
    engine().sendPause(false);
    ASSERT_EQ(UserData::listOfSeed(engine()).GetSceneObjectSeedsList()->size(), before.size());
    readTheNextSpiritsChapterFromItsWelcome();
    EXPECT_EQ(seedsOut(), before) << "back from a chapter opened from its welcome";
    readChapter(3);
    tap("chapter", "/UI/Panel/Back");
    tap("story", "/UI/Close");
    frames(3);
    EXPECT_EQ(seedsOut(), before) << "back from a chapter read from the list";
    EXPECT_EQ(container("Object").getInt("current"), int(before.size()));
}

// Half an hour played with the main screen up, then a chapter read: the main screen, loaded anew after
// it, makes up only the time it was not there to drop seeds in, not the half hour again.
TEST_F(StoryScreens, AChapterReadDropsNoSeedsForTimeTheMainScreenAlreadyCovered) {
    reach(2, 2);
    container("Object").setInt("WoodsLevel", 4);
    restart();
    const woodsData& level = *registry().Getwoods(4);
    for (int i = 0; i < 1800; ++i) runner->frame(1);
    const size_t out = engine().findAllWithTag("shoku").size();
    ASSERT_EQ(int(out), 1800 / level.Respawntime()) << "one drop an interval while the screen was up";
    ASSERT_LT(int(out), level.Shokusyu()) << "room for more";
    readTheNextSpiritsChapterFromItsWelcome();
    EXPECT_EQ(engine().findAllWithTag("shoku").size(), out);
    EXPECT_EQ(container("Object").getInt("current"), int(out));
}

// Back a day after a purchase whose welcome was never seen: the summary of the day away comes first,
// alone, and the welcome follows once the summary is put away.
TEST_F(StoryScreens, TheSummaryOfTheTimeAwayComesBeforeAWelcomeStillOwed) {
    GameObject* summary = backADayAfterAWelcomeLeftUnseen();
    ASSERT_EQ(container("Story").getInt("Shikigami"), 3);
    ASSERT_NE(summary, nullptr);
    ASSERT_TRUE(summary->activeSelf()) << "no summary after a day away";
    EXPECT_EQ(engine().findScene("welcome"), nullptr) << "the welcome opened under the summary";
    tap("welcomeback", "/UI/Panel");
    EXPECT_FALSE(summary->activeSelf());
    frames(3);
    ASSERT_NE(engine().findScene("welcome"), nullptr) << "the welcome did not follow the summary";
    EXPECT_EQ(text<RichText>("welcome", "/UI/Panel/Name"), registry().GetSprits(registry().GetStorys(3)->Icon())->Name());
    tap("welcome", "/UI/Panel/Close");
    EXPECT_EQ(engine().findScene("welcome"), nullptr);
    EXPECT_EQ(container("Object").getBool("itemUI"), false);
    EXPECT_EQ(logged.count(LogLevel::Error), 0);
}

// A screen that opens in the middle of a frame is drawn from the next one, when its states have filled
// it: the welcome that follows the summary never shows its panel without the spirit's name in it.
TEST_F(StoryScreens, AWelcomeThatOpensMidFrameIsNeverDrawnEmpty) {
    GameObject* summary = backADayAfterAWelcomeLeftUnseen();
    ASSERT_TRUE(summary && summary->activeSelf());
    EstimatingTextMeasurer measurer;
    DrawListBuilder builder(&runner->sprites(), measurer);
    engine().click(*summary);
    bool shown = false;
    for (int frame = 1; frame <= 6; ++frame) {
        runner->frame(1.0 / 60);
        const DrawList list = builder.build(engine());
        bool panel = false, named = false;
        for (const DrawItem& item : list.items) {
            panel = panel || item.path.rfind("/UI/Panel", 0) == 0;
            named = named || (item.kind == DrawItem::Kind::Text && item.path == "/UI/Panel/Name");
        }
        EXPECT_TRUE(!panel || named) << "frame " << frame << " after the tap draws the welcome's panel without its name";
        shown = shown || (panel && named);
    }
    EXPECT_TRUE(shown) << "the welcome never showed";
}

TEST_F(StoryScreens, TheListShowsOpenedChaptersAndLocksTheRest) {
    reach(3, 0);
    open("story");
    const auto& entries = find("story", "/UI/List")->children();
    ASSERT_EQ(entries.size(), registry().StorysLists.size() - 1) << "one entry per chapter with a spirit";
    for (size_t i = 0; i < entries.size(); ++i) {
        const int n = int(i) + 1;
        GameObject* e = entries[i].get();
        const bool opened = n <= 3;
        EXPECT_EQ(e->name(), opened ? std::to_string(n) : "500");
        EXPECT_EQ(e->findChild("titlle")->getComponent<RichText>()->text, opened ? registry().GetStorys(n)->Name() : "???");
        EXPECT_EQ(e->findChild("Number")->getComponent<Label>()->text, std::to_string(n));
        EXPECT_EQ(e->findChild("Button")->activeSelf(), opened) << n;
        const std::string picture = e->findChild("icon")->getComponent<Image>()->sprite.address;
        EXPECT_EQ(picture, opened ? "sprits/" + std::to_string(registry().GetStorys(n)->Icon()) + ".png" : "ui/hatena.png");
    }
    tap("story", "/UI/Close");
    EXPECT_EQ(engine().findScene("story"), nullptr);
}

TEST_F(StoryScreens, AChapterReadMovesTheStoryOnOnceAndARereadLeavesItWhereItStands) {
    reach(4, 3);
    readChapter(4);
    const StorysData& row = *registry().GetStorys(4);
    EXPECT_EQ(text<RichText>("chapter", "/UI/Panel/Title"), row.Name());
    EXPECT_EQ(text<RichText>("chapter", "/UI/Panel/Place"), row.Map1());
    EXPECT_EQ(text<RichText>("chapter", "/UI/Panel/Lead"), row.Map2());
    EXPECT_EQ(text<RichText>("chapter", "/UI/Panel/SpiritName"), registry().GetSprits(row.Icon())->Name());
    const memosData& memo = *registry().Getmemos(4);
    EXPECT_EQ(text<RichText>("chapter", "/UI/Panel/Memory/Name"), memo.Name());
    EXPECT_EQ(text<RichText>("chapter", "/UI/Panel/Memory/Day"), memo.Day());
    EXPECT_EQ(text<RichText>("chapter", "/UI/Panel/Memory/Text"), memo.Memory());
    EXPECT_FALSE(find("chapter", "/UI/Panel/Dialogue")->activeSelf());
    EXPECT_FALSE(find("chapter", "/UI/Panel/TheEnd")->activeSelf()) << "only the last chapter ends the story";
    EXPECT_EQ(container("Story").getInt("StorySave"), 4);
    const int chara = container("Object").getInt("MapChara"), object = container("Object").getInt("MapObject");
    EXPECT_GE(chara, 1);
    EXPECT_GE(object, 1) << "the fourth chapter brings the first map object";

    // Back on the main screen, loaded anew: the map and the memory button as the chapter left them,
    // and the story list the chapter was opened from over it again.
    tap("chapter", "/UI/Panel/Back");
    EXPECT_EQ(engine().findScene("chapter"), nullptr);
    ASSERT_NE(engine().findScene("story"), nullptr) << "back from a chapter leads to the list it came from";
    tap("story", "/UI/Close");
    EXPECT_EQ(engine().findScene("story"), nullptr);
    EXPECT_TRUE(find("main", "/UI/Memory")->activeSelf());
    EXPECT_TRUE(find("main", "/Map/Cage")->activeSelf());

    // An earlier chapter read again changes nothing.
    readChapter(2);
    EXPECT_EQ(text<RichText>("chapter", "/UI/Panel/Title"), registry().GetStorys(2)->Name());
    EXPECT_EQ(container("Story").getInt("StorySave"), 4);
    EXPECT_EQ(container("Object").getInt("MapChara"), chara);
    EXPECT_EQ(container("Object").getInt("MapObject"), object);
    EXPECT_EQ(logged.count(LogLevel::Error), 0);
}

// Back from a chapter, the list marks it: the entry lights up and its title narrows to leave the mark
// beside it its room. Only the chapter opened last is marked, whether it was opened from the list or
// from a welcome; before any chapter is opened, and after a reset, none is.
TEST_F(StoryScreens, TheListMarksTheChapterReadLast) {
    reach(6, 3);
    const auto marked = [&] {
        std::vector<std::string> names;
        for (const auto& e : find("story", "/UI/List")->children()) {
            const bool lit = e->findChild("Lit")->activeSelf();
            const std::string mark = e->findChild("Mark")->getComponent<RichText>()->text;
            EXPECT_EQ(lit, !mark.empty()) << e->name() << ": lit and marked go together";
            if (lit) names.push_back(e->name());
        }
        return names;
    };
    open("story");
    EXPECT_TRUE(marked().empty()) << "nothing read yet";
    const float plainWidth = find("story", "/UI/List/2/titlle")->transform().sizeDelta.x;
    tap("story", "/UI/Close");
    // Chapter 1 has the longest title.
    for (int chapter : {5, 1}) {
        readChapter(chapter);
        tap("chapter", "/UI/Panel/Back");
        ASSERT_NE(engine().findScene("story"), nullptr);
        frames(2);
        EXPECT_EQ(marked(), std::vector<std::string>{std::to_string(chapter)});
        const std::string entry = "/UI/List/" + std::to_string(chapter);
        EXPECT_EQ(text<RichText>("story", entry + "/Mark"), "◆");
        EXPECT_LT(find("story", entry + "/titlle")->transform().sizeDelta.x, plainWidth);
        EXPECT_EQ(find("story", "/UI/List/2/titlle")->transform().sizeDelta.x, plainWidth);
        // As drawn: the mark sits inside the entry, clear of the title, which still holds its text.
        const DrawList drawn = drawnNow();
        const DrawItem* card = nullptr;
        const DrawItem* title = nullptr;
        const DrawItem* mark = nullptr;
        for (const DrawItem& item : drawn.items) {
            if (item.path == entry && !card) card = &item;
            if (item.path == entry + "/titlle") title = &item;
            if (item.path == entry + "/Mark") mark = &item;
        }
        ASSERT_TRUE(card && title && mark && title->text) << chapter;
        EXPECT_GE(mark->rect.x, title->rect.x + title->rect.width) << "the mark lies over the title";
        EXPECT_LE(mark->rect.x + mark->rect.width, card->rect.x + card->rect.width);
        EXPECT_TRUE(textFitsBox(*title->text, title->rect)) << chapter;
        EXPECT_EQ(title->text->lines.size(), 1u) << chapter << ": the marked title wraps";
        tap("story", "/UI/Close");
    }
    // Read from a welcome, the chapter is the one marked when the list opens next.
    container("Object").setInt("SpritID", registry().GetStorys(6)->Icon());
    container("Story").setInt("StoryID", 6);
    open("welcome");
    tap("welcome", "/UI/Panel/Read");
    ASSERT_NE(engine().findScene("chapter"), nullptr);
    tap("chapter", "/UI/Panel/Back");
    open("story");
    EXPECT_EQ(marked(), std::vector<std::string>{"6"});
    tap("story", "/UI/Close");
    // A reset forgets it.
    open("settings");
    tap("settings", "/UI/Panel/Reset");
    tap("settings", "/UI/Confirm/Box/Yes");
    frames(5);
    reach(6, 0);
    open("story");
    EXPECT_TRUE(marked().empty()) << "a chapter read before the reset is still marked";
    EXPECT_EQ(logged.count(LogLevel::Error), 0);
}

TEST_F(StoryScreens, TheLastChapterEndsTheStory) {
    const int last = int(registry().SpritsLists.size());
    test::HeardSounds heard;
    engine().provide<SoundPlayer>(&heard);
    reach(last, last - 1);
    readChapter(last);
    EXPECT_TRUE(find("chapter", "/UI/Panel/TheEnd")->activeSelf());
    EXPECT_EQ(heard.playing(), "ending") << "the record ends to the ending's music";
    EXPECT_EQ(container("Story").getInt("StorySave"), last);
    // What comes after: the row past the last chapter gives the picture and the title.
    EXPECT_TRUE(find("chapter", "/UI/Panel/Beyond")->activeSelf());
    EXPECT_EQ(find("chapter", "/UI/Panel/Beyond")->getComponent<Image>()->sprite.address,
              "story/" + std::to_string(last + 1) + ".png");
    EXPECT_EQ(text<RichText>("chapter", "/UI/Panel/Title"), registry().GetStorys(last + 1)->Name());
    EXPECT_EQ(text<RichText>("chapter", "/UI/Panel/Lead"), registry().GetStorys(last + 1)->Map2());
    tap("chapter", "/UI/Panel/Back");
    EXPECT_EQ(heard.playing(), "music");
    engine().provide<SoundPlayer>(nullptr);
    tap("story", "/UI/Close");
    // Nothing left to buy: the main screen says so in place of a price.
    EXPECT_FALSE(find("main", "/UI/Top/Price")->activeSelf());
    EXPECT_EQ(text<RichText>("main", "/UI/Top/PriceCaption"), registry().GetUI(201)->Ja());
    open("shop");
    EXPECT_FALSE(find("shop", "/UI/Panel/Buy")->activeSelf());
    EXPECT_FALSE(find("shop", "/UI/Panel/Price")->activeSelf());
    EXPECT_TRUE(find("shop", "/UI/Panel/AllCame")->activeSelf());
}

TEST_F(StoryScreens, TheMainScreenShowsTheStorySavedAfterARestart) {
    struct Case {
        int storySave, mapChara, mapObject, engelHP;
        bool sin, chara, cage, engel, angelSystem, awake, memory;
    };
    const Case cases[] = {
        {0, 0, 0, 0, false, false, false, false, false, false, false},
        {3, 1, 0, 0, true, false, false, false, false, false, false},
        {4, 1, 1, 0, true, false, true, false, false, false, true},
        {18, 3, 3, 0, false, true, true, true, false, false, true},
        {27, 4, 5, 1400, false, true, true, false, true, true, true},
    };
    for (const Case& c : cases) {
        container("Story").setInt("StorySave", c.storySave);
        container("Object").setInt("MapChara", c.mapChara);
        container("Object").setInt("MapObject", c.mapObject);
        container("Object").setInt("engelHP", c.engelHP);
        restart();
        const std::string at = "StorySave " + std::to_string(c.storySave);
        EXPECT_EQ(container("Story").getInt("StoryID"), c.storySave) << at;
        EXPECT_EQ(find("main", "/Map/Sin")->activeSelf(), c.sin) << at;
        EXPECT_EQ(find("main", "/Map/MapChara")->activeSelf(), c.chara) << at;
        EXPECT_EQ(find("main", "/Map/Cage")->activeSelf(), c.cage) << at;
        EXPECT_EQ(find("main", "/Map/Engel")->activeSelf(), c.engel) << at;
        EXPECT_EQ(find("main", "/Map/EngelSytem")->activeSelf(), c.angelSystem) << at;
        EXPECT_EQ(find("main", "/Map/EngelSytem/engel-f")->activeSelf(), c.awake) << at;
        EXPECT_EQ(find("main", "/UI/EngelInspector")->activeSelf(), c.angelSystem) << at;
        EXPECT_EQ(find("main", "/UI/Memory")->activeSelf(), c.memory) << at;
        // Map pictures loaded by address have arrived a few frames later.
        frames(10);
        EXPECT_EQ(find("main", "/Map/Sin")->getComponent<SpriteRenderer>()->sprite.address,
                  c.sin ? "map/chara1.png" : "") << at;
        EXPECT_EQ(find("main", "/Map/Cage")->getComponent<SpriteRenderer>()->sprite.address,
                  c.cage ? "map/cage.png" : "") << at;
        if (c.chara) {
            EXPECT_EQ(find("main", "/Map/MapChara")->getComponent<SpriteRenderer>()->sprite.address,
                      "map/chara" + std::to_string(c.mapChara) + ".png") << at;
        }
        if (c.awake) {
            // The hit points sit over the angel's head as the screen shows it.
            const DrawList drawn = drawnNow();
            const Rect* angel = nullptr;
            const Rect* bar = nullptr;
            for (const DrawItem& item : drawn.items) {
                if (!angel && item.path == "/Map/EngelSytem/engel-f") angel = &item.rect;
                if (!bar && item.path.rfind("/UI/EngelInspector/engelHP", 0) == 0) bar = &item.rect;
            }
            ASSERT_TRUE(angel && bar) << at;
            EXPECT_NEAR(bar->x + bar->width / 2, angel->x + angel->width / 2, 3) << at;
            EXPECT_LT(bar->y + bar->height, angel->y + angel->height / 2) << at << ": the bar is not above the angel";
            EXPECT_GT(bar->y + bar->height, angel->y - 60) << at << ": the bar is far from the angel";
        }
        if (c.angelSystem) {
            EXPECT_EQ(text<RichText>("main", "/UI/EngelInspector/HP"), std::to_string(c.engelHP));
            EXPECT_EQ(find("main", "/UI/EngelInspector/engelHP")->getComponent<Slider>()->value, float(c.engelHP));
        }
    }
}

TEST_F(StoryScreens, MemoriesShowTheOpenedChaptersAndTheHarvestLog) {
    reach(5, 5);
    auto records = UserData::listOfMemory(engine()).GetShokuMemorysList();
    records->push_back({12, 0});
    records->push_back({30, 3});
    open("memory");
    const auto& fragments = find("memory", "/UI/Fragments/List")->children();
    ASSERT_EQ(fragments.size(), registry().StorysLists.size() - 1);
    EXPECT_EQ(fragments[4]->name(), "5");
    EXPECT_EQ(fragments[5]->name(), "500");
    EXPECT_FALSE(find("memory", "/UI/Fragments/Page")->activeSelf());
    tap("memory", "/UI/Fragments/List/4/Button");
    const memosData& memo = *registry().Getmemos(4);
    EXPECT_TRUE(find("memory", "/UI/Fragments/Page")->activeSelf());
    EXPECT_EQ(text<RichText>("memory", "/UI/Fragments/Page/Name"), memo.Name());
    EXPECT_EQ(text<RichText>("memory", "/UI/Fragments/Page/Text"), memo.Memory());
    EXPECT_EQ(text<Label>("memory", "/UI/Fragments/Page/Flavor"), memo.Flavor());
    EXPECT_EQ(find("memory", "/UI/Fragments/Page/Picture")->getComponent<Image>()->sprite.address, "story/4.png");

    tap("memory", "/UI/Tabs/LogTab");
    EXPECT_FALSE(find("memory", "/UI/Fragments")->activeSelf());
    const auto& log = find("memory", "/UI/Log/List")->children();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0]->findChild("Name")->getComponent<Label>()->text, registry().Gettentacles(12)->Name());
    EXPECT_EQ(log[0]->findChild("Fed")->getComponent<Label>()->text, "なし");
    EXPECT_EQ(log[1]->findChild("Fed")->getComponent<Label>()->text, registry().Gettentacles(3)->Name());
    EXPECT_EQ(log[1]->findChild("Number")->getComponent<Label>()->text, "2");
    // In English, "None" and the creatures' names are the English ones.
    registry().SetLanguage = setlanguage::英語;
    tap("memory", "/UI/Tabs/FragmentsTab");
    tap("memory", "/UI/Tabs/LogTab");
    const auto& inEnglish = find("memory", "/UI/Log/List")->children();
    ASSERT_EQ(inEnglish.size(), 2u);
    EXPECT_EQ(inEnglish[0]->findChild("Fed")->getComponent<Label>()->text, registry().GetUI(459)->En());
    EXPECT_EQ(inEnglish[0]->findChild("Name")->getComponent<Label>()->text, translation("en", "tentacles", 12, "name"));
    EXPECT_EQ(inEnglish[1]->findChild("Fed")->getComponent<Label>()->text, translation("en", "tentacles", 3, "name"));
    tap("memory", "/UI/Tabs/FragmentsTab");
    EXPECT_TRUE(find("memory", "/UI/Fragments")->activeSelf());
    EXPECT_FALSE(find("memory", "/UI/Log")->activeSelf());
}

TEST_F(StoryScreens, TheEncyclopediaSwitchesToTheSpiritsMetSoFar) {
    reach(2, 0);
    open("zukan");
    EXPECT_TRUE(find("zukan", "/UI/List")->activeSelf());
    EXPECT_FALSE(find("zukan", "/UI/SpiritList")->activeSelf());
    tap("zukan", "/UI/Tabs/SpiritsTab");
    EXPECT_FALSE(find("zukan", "/UI/List")->activeSelf());
    EXPECT_FALSE(find("zukan", "/UI/Page")->activeSelf());
    EXPECT_TRUE(find("zukan", "/UI/SpiritList")->activeSelf());
    EXPECT_FALSE(find("zukan", "/UI/Title")->activeSelf());
    EXPECT_TRUE(find("zukan", "/UI/SpiritTitle")->activeSelf());
    EXPECT_EQ(text<RichText>("zukan", "/UI/SpiritTitle"), registry().GetUI(31)->Ja());
    const auto& entries = find("zukan", "/UI/SpiritList")->children();
    ASSERT_EQ(entries.size(), registry().SpritsLists.size());
    const int met = registry().GetStorys(2)->Icon();
    for (size_t i = 0; i < entries.size(); ++i) {
        const int id = int(i) + 1;
        const bool known = id == met || id == registry().GetStorys(1)->Icon();
        GameObject* e = entries[i].get();
        EXPECT_EQ(e->findChild("Name")->getComponent<RichText>()->text, known ? registry().GetSprits(id)->Name() : "???");
        EXPECT_EQ(e->findChild("Picture")->getComponent<Image>()->sprite.address,
                  known ? "sprits/" + std::to_string(id) + ".png" : "ui/hatena.png");
        EXPECT_EQ(e->findChild("Open")->activeSelf(), known);
        EXPECT_EQ(e->findChild("Count"), nullptr) << "a spirit shows no count";
    }
    tap("zukan", "/UI/SpiritList/" + std::to_string(met) + "/Open");
    EXPECT_EQ(text<RichText>("zukan", "/UI/SpiritPage/Name"), registry().GetSprits(met)->Name());
    EXPECT_EQ(text<RichText>("zukan", "/UI/SpiritPage/Info"), registry().GetSprits(met)->Information());
    tap("zukan", "/UI/Tabs/CreaturesTab");
    EXPECT_TRUE(find("zukan", "/UI/List")->activeSelf());
    EXPECT_TRUE(find("zukan", "/UI/Title")->activeSelf());
    EXPECT_FALSE(find("zukan", "/UI/SpiritTitle")->activeSelf());
    EXPECT_EQ(text<RichText>("zukan", "/UI/Title"), registry().GetUI(30)->Ja());
}

// A Japanese character: kana, kanji and Japanese punctuation; with kanaOnly, kana alone (Chinese
// shares the kanji).
bool japanese(const std::string& text, bool kanaOnly) {
    for (size_t i = 0; i < text.size();) {
        const char32_t c = decodeUtf8(text, i);
        const bool kana = (c >= 0x3040 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) || (c >= 0xFF66 && c <= 0xFF9F);
        const bool other = (c >= 0x3000 && c <= 0x303F) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
                           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
        if (kana || (!kanaOnly && other)) return true;
    }
    return false;
}

// The content screens in the player's language: in English and Chinese a creature's page, a spirit's
// welcome, a chapter's lines (with who says them) and a memory hold no Japanese (in Chinese no kana)
// and show the translation tables' texts; in Japanese they are the tables' own texts.
TEST_F(StoryScreens, ContentScreensShowThePlayersLanguage) {
    const int creature = 9, spirit = 5, chapter = 5;
    for (const std::string language : {"ja", "zh", "en"}) {
        SCOPED_TRACE(language);
        restart();
        ASSERT_EQ(applyLanguage(engine(), language), language);
        reach(int(registry().SpritsLists.size()), 0);
        container("Zukan").setBool("Item" + std::to_string(creature), true);
        container("Tentacle").setInt("Item" + std::to_string(creature), 2);
        container("Object").setInt("SpritID", spirit);
        std::vector<std::pair<std::string, std::vector<std::string>>> shown;

        open("zukan");
        tap("zukan", "/UI/List/Content/" + std::to_string(creature) + "/Open");
        shown.push_back({"the creature's page", textsUnder("zukan", "/UI/Page")});
        engine().unloadScene("zukan");
        frames(2);
        open("welcome");
        shown.push_back({"the spirit's welcome", textsUnder("welcome", "/UI/Panel")});
        engine().unloadScene("welcome");
        frames(2);
        readChapter(chapter);
        std::vector<std::string> lines;
        for (auto& [who, line] : shownLines) lines.push_back(who + ": " + line);
        for (const char* label : {"/UI/Panel/Title", "/UI/Panel/Place", "/UI/Panel/Lead"})
            lines.push_back(text<RichText>("chapter", label));
        shown.push_back({"the chapter", lines});
        shown.push_back({"the chapter's memory", textsUnder("chapter", "/UI/Panel/Memory")});
        tap("chapter", "/UI/Panel/Back");
        tap("story", "/UI/Close");
        open("memory");
        tap("memory", "/UI/Fragments/List/" + std::to_string(chapter) + "/Button");
        shown.push_back({"the memory", textsUnder("memory", "/UI/Fragments/Page")});

        auto has = [&](const std::string& where, const std::string& text) {
            for (auto& [w, texts] : shown)
                if (w == where && std::find(texts.begin(), texts.end(), text) != texts.end()) return true;
            return false;
        };
        const tentaclesData& item = *registry().Gettentacles(creature);
        const SpritsData& sprit = *registry().GetSprits(spirit);
        const memosData& memo = *registry().Getmemos(chapter);
        const auto rows = registry().Getstorylines(chapter);
        ASSERT_EQ(shownLines.size(), rows.size()) << "every line of the chapter, one tap each";
        if (language == "ja") {
            for (const std::string* t : {&item.Name(), &item.Information(), &item.Folver()}) EXPECT_TRUE(has("the creature's page", *t)) << *t;
            for (const std::string* t : {&sprit.Name(), &sprit.Information(), &sprit.Flavor()}) EXPECT_TRUE(has("the spirit's welcome", *t)) << *t;
            for (const std::string* t : {&memo.Name(), &memo.Memory(), &memo.Day(), &memo.Flavor()}) EXPECT_TRUE(has("the memory", *t)) << *t;
            for (size_t i = 0; i < rows.size(); ++i) {
                EXPECT_EQ(shownLines[i].second, rows[i]->Ja());
                const std::string& speaker = rows[i]->Speaker();
                if (speaker == "keeper") EXPECT_EQ(shownLines[i].first, registry().GetUI(750)->Ja());
                if (speaker.starts_with("sprit:"))
                    EXPECT_EQ(shownLines[i].first, registry().GetSprits(std::stoi(speaker.substr(6)))->Name());
                if (speaker.starts_with("item:"))
                    EXPECT_EQ(shownLines[i].first, registry().Gettentacles(std::stoi(speaker.substr(5)))->Name());
                if (speaker.empty()) EXPECT_EQ(shownLines[i].first, "");
            }
            continue;
        }
        for (auto& [where, texts] : shown) {
            EXPECT_GT(texts.size(), 2u) << where << " shows hardly anything";
            for (const std::string& t : texts) EXPECT_FALSE(japanese(t, language == "zh")) << where << ": " << t;
        }
        EXPECT_TRUE(has("the creature's page", translation(language, "tentacles", creature, "name")));
        EXPECT_TRUE(has("the creature's page", translation(language, "tentacles", creature, "information")));
        EXPECT_TRUE(has("the spirit's welcome", translation(language, "Sprits", spirit, "name")));
        EXPECT_TRUE(has("the memory", translation(language, "memos", chapter, "memory")));
        for (size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(shownLines[i].second, language == "zh" ? rows[i]->Zh() : rows[i]->En());
    }
}

// Every label of the story's screens keeps its text inside its box, in the three languages, with the
// real fonts: each screen opened the way a player gets there.
TEST_F(StoryScreens, NoLabelOverflowsItsBoxInAnyLanguage) {
    struct Screen {
        const char* name;
        std::vector<std::pair<const char*, std::string>> taps;
    };
    const Screen screens[] = {
        {"welcome", {}},
        {"story", {}},
        {"chapter", {{"chapter", "/UI/Panel/Dialogue"}}},
        {"chapter", {{"chapter", "/UI/Panel/Dialogue"}, {"chapter", "/UI/Panel/Dialogue"}, {"chapter", "/UI/Panel/Dialogue"},
                     {"chapter", "/UI/Panel/Dialogue"}, {"chapter", "/UI/Panel/Dialogue"}, {"chapter", "/UI/Panel/Dialogue"}}},
        {"memory", {{"memory", "/UI/Fragments/List/5/Button"}}},
        {"memory", {{"memory", "/UI/Tabs/LogTab"}}},
        {"zukan", {{"zukan", "/UI/Tabs/SpiritsTab"}, {"zukan", "/UI/SpiritList/5/Open"}}},
    };
    UserData::listOfMemory(engine()).GetShokuMemorysList()->push_back({44, 29});
    for (const char* language : {"ja", "zh", "en"}) {
        for (const Screen& screen : screens) {
            restart();
            UserData::listOfMemory(engine()).GetShokuMemorysList()->push_back({44, 29});
            ASSERT_EQ(applyLanguage(engine(), std::string(language)), language);
            // The longest texts: every chapter open, the one read is the longest memory's.
            reach(int(registry().SpritsLists.size()), 0);
            container("Object").setInt("SpritID", 5);
            find("main", "/MainValues")->getComponent<ParameterContainer>()->setInt("ReadChapter", 5);
            if (std::string(screen.name) == "chapter") {
                open("story");
                tap("story", "/UI/List/5/Button");
            } else {
                open(screen.name);
            }
            for (const auto& [scene, path] : screen.taps) tap(scene, path);

            const DrawList drawn = drawnNow(language);
            Scene& shown = *engine().findScene(screen.name);
            int checked = 0;
            for (const DrawItem& item : drawn.items) {
                if (item.kind != DrawItem::Kind::Text || !item.text || !shown.findByPath(item.path)) continue;
                if (Scene* main = engine().findScene("main"); main && main->findByPath(item.path)) continue;
                ++checked;
                EXPECT_TRUE(textFitsBox(*item.text, item.rect))
                    << language << " " << screen.name << ": " << item.path << " runs out of its box";
            }
            EXPECT_GT(checked, 3) << language << " " << screen.name << ": the screen drew no labels";
        }
    }
}

}  // namespace
}  // namespace hm
