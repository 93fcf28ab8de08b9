// The content check resolves what the scenes name: a misspelt picture, sound, message, text id, scene or
// numbered run in a copy of the shipped content is refused at its file and line, with the name meant.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/authoring/ContentCommand.h"
#include "app/GameClasses.h"
#include "data/NameCheck.h"
#include "platform/core/ClassReference.h"
#include "platform/core/ContentFolder.h"
#include "state/TempFolder.h"

namespace hm {
namespace {

namespace fs = std::filesystem;

// Gives an empty string when there are no problems, so a test can compare with "" and have every
// problem printed when it fails.
std::string texts(const ContentProblems& problems) {
    std::string all;
    for (auto& p : problems) all += p.text() + "\n";
    return all;
}

// The shipped tables and scenes copied, the art and sounds linked (they are only looked up).
struct ContentCopy {
    // Each ContentCopy has its own folder, so an edit made for one case is not seen by the next.
    test::TempFolder dir;
    ContentCopy() {
        const fs::path shipped = ContentFolder::defaultRoot();
        fs::copy(shipped / "tables", dir.path() / "tables", fs::copy_options::recursive);
        // Without the recursive option this copies the files directly in scenes/ and leaves out
        // any subfolders.
        fs::copy(shipped / "scenes", dir.path() / "scenes");
        // Linking is enough here because replace() writes only under scenes/, where the files are
        // real copies; an edit does not reach the shipped content through the links.
        fs::create_directory_symlink(shipped / "art", dir.path() / "art");
        fs::create_directory_symlink(shipped / "sound", dir.path() / "sound");
    }
    // Replaces the first `from` in the scene file by `to`; answers the line it stood on (0: not there).
    int replace(const std::string& scene, const std::string& from, const std::string& to) {
        const fs::path file = dir.path() / "scenes" / scene;
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        std::string all = text.str();
        const size_t at = all.find(from);
        if (at == std::string::npos) return 0;
        all.replace(at, from.size(), to);
        // The unnamed stream is closed at the end of this statement, so the whole text is on disk
        // before check() reads the file.
        std::ofstream(file) << all;
        return 1 + int(std::count(all.begin(), all.begin() + at, '\n'));
    }
    // Registers the game's classes anew on each call and reads the folder as it is now, so it has
    // to come after the edits.
    ContentProblems check() const {
        ClassRegistry classes;
        registerGameClasses(classes);
        return checkContent(dir.path().string(), classes);
    }
};

TEST(ContentNames, TheShippedContentNamesOnlyWhatIsThere) {
    ClassRegistry classes;
    registerGameClasses(classes);
    const ContentProblems problems = checkContent(ContentFolder::defaultRoot(), classes);
    // The misspelling test below relies on this: it expects exactly one problem per edit, which
    // holds only if the unedited content has none.
    EXPECT_TRUE(problems.empty()) << texts(problems);
}

// A text id a class falls back on when no scene writes one (the video button's words, the share line,
// the save notices) is shown all the same: every such default is a row of its table.
TEST(ContentNames, EveryDefaultTextIdIsARowOfItsTable) {
    ClassRegistry classes;
    registerGameClasses(classes);
    // Text ids are recognised by this phrase in a field's kind, and what follows it names the
    // table. In "int, a text id of X" it is found at 3, and skipping its 15 characters leaves X.
    // Changing the wording in the field descriptions means changing it here.
    const std::string textOf = ", a text id of ";
    std::vector<NamedUse> defaults;
    for (const std::string& name : classes.names())
        for (const FieldDescription& f : describeClass(*classes.find(name)).fields) {
            const size_t at = f.kind.find(textOf);
            if (at == std::string::npos || !f.kind.starts_with("int,") || f.defaultValue == "0") continue;
            // Made by hand, as no scene file writes these ids; the class and field joined by a dot
            // become the place that is searched and reported below.
            defaults.push_back({FieldKind::text(f.kind.substr(at + textOf.size())), f.defaultValue, name, 0,
                                name + "." + f.name, ""});
        }
    std::string fields;
    for (const NamedUse& u : defaults) fields += u.where + " ";
    // A few fields known to have such defaults. If the phrase above stopped matching, the list
    // would be empty and the last check would pass without having looked at anything.
    for (const char* expected : {"ShereButton.shareTextID", "TVrewardController.waitTextID", "SaveNotice.keptAsideTextID"})
        EXPECT_NE(fields.find(expected), std::string::npos) << expected << " not among " << fields;
    EXPECT_EQ(texts(checkNames(ContentFolder::defaultRoot(), defaults)), "");
}

TEST(ContentNames, AMisspeltNameIsRefusedAtItsLineWithTheNameMeant) {
    struct Case {
        // Used only as the trace label that tells which row failed.
        const char* kind;
        const char* scene;
        // Has to match the scene file's text exactly, spaces included, and only its first
        // occurrence is changed.
        const char* from;
        const char* to;
        const char* message;  // a part of the problem's message, the suggestion included
    };
    // Maxcon and ItemNum are ends that are not themselves reached: 31 covers ids up to 30, so 30
    // stops at 29 and misses the last row. A numbered run counts its names instead, so there 30 is
    // right for 30 rows and 29 is one short.
    const Case cases[] = {
        {"picture", "main.yaml", "address: bg/main.png", "address: bg/mian.png",
         "no picture \"bg/mian.png\" under art/ (did you mean \"bg/main.png\"?)"},
        {"picture set over a piece", "main.yaml", "address: wood/wood3.png", "address: wood/wod3.png",
         "no picture \"wood/wod3.png\" under art/ (did you mean \"wood/wood3.png\"?)"},
        {"picture written as the sprite itself, in a piece", "ui.yaml", "{sprite: ui/button_wide.png}",
         "{sprite: ui/buton_wide.png}", "no picture \"ui/buton_wide.png\" under art/ (did you mean \"ui/button_wide.png\"?)"},
        {"sound", "main.yaml", "{effect: harvest}", "{effect: harvets}",
         "no sound \"harvets\" (sound/harvets.wav) (did you mean \"harvest\"?)"},
        {"music", "chapter.yaml", "{music: story, resume: music}", "{music: stroy, resume: music}",
         "no music \"stroy\" (sound/stroy.ogg) (did you mean \"story\"?)"},
        {"music a state plays", "welcome.yaml", "{music: ending}", "{music: endign}",
         "no music \"endign\" (sound/endign.ogg) (did you mean \"ending\"?)"},
        {"flowchart message", "main.yaml", "message: newCreature}", "message: newCreatur}",
         "no flowchart block or message transition waits for the message \"newCreatur\" (did you mean \"newCreature\"?)"},
        {"text id", "main.yaml", "textID: 95}", "textID: 9995}", "text id 9995 is no row of UI.csv (did you mean \"95\"?)"},
        {"text id in a list", "tutorial.yaml", "texts: [5, 6]", "texts: [5, 66]",
         "text id 66 is no row of tutorial.csv (did you mean \"6\"?)"},
        {"numbered run", "zukan.yaml", "{name: Sprit, numbered: 30", "{name: Sprit, numbered: 29",
         "numbered 29 gives Sprit1 to Sprit29, but Sprits.csv has 30 rows (did you mean 30?)"},
        {"end of the spirits' list", "zukan.yaml", "Maxcon: 31", "Maxcon: 30",
         "30 stops at id 29, but Sprits.csv runs to 30 (did you mean 31?)"},
        {"end of the creatures copied", "system.yaml", "ItemNum: 49", "ItemNum: 48",
         "48 stops at id 47, but tentacles.csv runs to 48 (did you mean 49?)"},
        {"message in a piece of ui.yaml", "ui.yaml", "fields: {message: close}", "fields: {message: clos}",
         "no flowchart block or message transition waits for the message \"clos\" (did you mean \"close\"?) "
         "(placed at "},
        {"scene", "main.yaml", "SceneName: zukan}", "SceneName: zukn}",
         "no scene \"zukn\" (scenes/zukn.yaml) (did you mean \"zukan\"?)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // A fresh copy for each row keeps the edits from adding up, which the count of one problem
        // below depends on.
        ContentCopy copy;
        const int line = copy.replace(c.scene, c.from, c.to);
        // Stops when the scene no longer holds the text; otherwise the unedited copy would be
        // checked and the failure would seem to come from the content check.
        ASSERT_GT(line, 0) << c.from << " is no longer in " << c.scene;
        const ContentProblems problems = copy.check();
        // Exactly one, so a single wrong name must not set off further complaints. It is an ASSERT
        // because problems[0] is read next.
        ASSERT_EQ(problems.size(), 1u) << texts(problems);
        EXPECT_EQ(problems[0].file, (copy.dir.path() / "scenes" / c.scene).string());
        // For a piece in ui.yaml too, the problem has to point at the line that was edited; where
        // the piece is placed belongs to the message.
        EXPECT_EQ(problems[0].line, line) << texts(problems);
        // Only a part is compared, which leaves open what follows, such as the place after
        // "(placed at ".
        EXPECT_NE(problems[0].message.find(c.message), std::string::npos) << texts(problems);
    }
}

}  // namespace
}  // namespace hm
