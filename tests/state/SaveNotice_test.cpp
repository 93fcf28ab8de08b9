// The message over the shipped screens when the game is not being saved, played headless.
#include "state/SaveNotice.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "app/HeadlessRunner.h"
#include "data/MasterDataImporter.h"
#include "platform/save/SaveStore.h"
#include "state/TempFolder.h"

namespace hm {
namespace {

// The log is declared before the runner because members are built in order and destroyed in
// reverse. The runner is handed the log, so the log has to outlive it.
struct Game {
    Log log;
    HeadlessRunner runner;
    Game(const std::filesystem::path& saves, DateTime start) : runner(start, log, 11) {
        log.setStderr(false);
        EXPECT_TRUE(runner.boot(saves));
    }
    SaveNotice& notice() {
        return *runner.engine().findScene("savenotice")->findByPath("/Notice")->getComponent<SaveNotice>();
    }
    GameObject& panel() { return *runner.engine().findScene("savenotice")->findByPath("/UI/Panel"); }
    std::string text() {
        return runner.engine().findScene("savenotice")->findByPath("/UI/Panel/Box/Text")->getComponent<RichText>()->text;
    }
};

TEST(SaveNoticeTest, SaysWhyTheGameIsNotSavedUntilTapped) {
    const DateTime start = DateTime::fromCivil(2026, 2, 3, 4, 5, 6);
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> before;  // on the save folder, before the start
        std::function<void(Game&)> during;                           // after the first frames
        int textID;
        const char* words;  // in the Japanese text
    };
    std::unique_ptr<SaveStore> holder;
    const Case cases[] = {
        {"saving works", nullptr, nullptr, 0, ""},
        {"another copy holds the folder",
         [&](const std::filesystem::path& f) {
             holder = std::make_unique<SaveStore>();
             Log quiet;
             quiet.setStderr(false);
             ManualClock clock(start);
             ASSERT_TRUE(holder->open(f, clock, quiet));
         },
         nullptr, 650, "セーブできない"},
        {"an unreadable save found at the start",
         [](const std::filesystem::path& f) { test::writeFile(f / "save.db", "not a save"); }, nullptr, 652,
         "別に残し"},
        {"a save fails while playing", nullptr,
         [](Game& r) {
             r.runner.saveStore().close();
             r.runner.engine().sendPause(true);
             r.runner.engine().sendPause(false);
         },
         651, "失敗"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempFolder saves;
        if (c.before) c.before(saves.path());
        Game r(saves.path(), start);
        r.runner.frame(1);
        r.runner.frame(1);
        if (c.during) {
            EXPECT_EQ(r.notice().shownTextID(), 0);
            c.during(r);
            r.runner.frame(1);
        }
        EXPECT_EQ(r.notice().shownTextID(), c.textID);
        EXPECT_EQ(r.panel().activeSelf(), c.textID != 0);
        if (c.textID == 0) continue;
        EXPECT_NE(r.text().find(c.words), std::string::npos) << r.text();
        EXPECT_TRUE(r.runner.engine().findWithTag("Overlay")) << "tutorial pages wait for it";
        // A tap closes it; the same reason is not told again this run.
        r.runner.engine().click(r.panel());
        r.runner.frame(1);
        EXPECT_EQ(r.notice().shownTextID(), 0);
        EXPECT_FALSE(r.panel().activeSelf());
        r.runner.engine().sendPause(true);
        r.runner.frame(1);
        if (c.textID != 651) EXPECT_EQ(r.notice().shownTextID(), 0);
        // A failure after the last one told is told again.
        else EXPECT_EQ(r.notice().shownTextID(), 651);
        holder.reset();
    }
}

// A phone player has no command line: in each language the notice of a save kept aside says what
// happened and what the game did, and names no command.
TEST(SaveNoticeTest, AnUnreadableSaveIsToldInThePlayersLanguageWithoutACommand) {
    for (const char* language : {"ja", "zh", "en"}) {
        SCOPED_TRACE(language);
        test::TempFolder saves;
        test::writeFile(saves.path() / "save.db", "not a save");
        Game r(saves.path(), DateTime::fromCivil(2026, 2, 3, 4, 5, 6));
        r.runner.session().setLanguage(language);
        r.runner.frame(1);
        r.runner.frame(1);
        ASSERT_EQ(r.notice().shownTextID(), 652);
        auto* registry = MasterDataImporter::From(r.runner.engine().findScene("system")->findByPath("/Importer"));
        registry->textID = 652;
        EXPECT_EQ(r.text(), registry->UISelect());
        EXPECT_EQ(r.text().find("hollowmere"), std::string::npos) << r.text();
    }
}

}  // namespace
}  // namespace hm
