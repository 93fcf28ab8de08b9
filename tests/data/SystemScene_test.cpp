// The shipped system scene carries a full registry, the family template sets and picture maps that
// point at pictures that exist.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/HeadlessRunner.h"
#include "data/InfoOfItem.h"
#include "data/InfoOfStory.h"
#include "data/TemplateOfTentacles.h"
#include "data/TempDir.h"

namespace hm {
namespace {

TEST(SystemScene, CarriesTheTablesTemplatesAndPictureMaps) {
    test::TempDir saves;
    Log log;
    log.setStderr(false);
    MemoryLog logged(log);
    HeadlessRunner runner(DateTime::fromCivil(2026, 6, 1), log, 1);
    ASSERT_TRUE(runner.boot(saves.path));
    Scene& system = *runner.engine().findScene("system");
    GameObject* importer = system.findByPath("/Importer");
    ASSERT_NE(importer, nullptr);
    MasterDataImporter& registry = *importer->getComponent<MasterDataImporter>();

    EXPECT_EQ(registry.tentaclesLists.size(), 48u);
    for (int level = 1; level <= 10; ++level) EXPECT_NE(registry.Getwoods(level), nullptr) << level;
    registry.textID = 5;
    EXPECT_EQ(registry.UISelect(), "収穫");
    InfoOfStory story;
    story.impoter = importer;
    story.ID = 1;
    EXPECT_EQ(story.StoryIcon(), 1);
    EXPECT_GT(story.SpritPrice(), 0);

    // Every family code the creatures carry finds its template set.
    TemplateOfTentacles families;
    families.sTemplateDataBase = system.findByPath("/Families")->getComponent<STemplateDataBase>();
    for (const tentaclesData& creature : registry.tentaclesLists)
        EXPECT_NE(families.GetSTemplate(creature.Type()), nullptr) << creature.Id();

    // Each picture map holds the ids its tables use, and each address is a picture we ship.
    const std::filesystem::path art = std::filesystem::path(HOLLOWMERE_SOURCE_DIR) / "content" / "art";
    auto map = [&](const char* name) { return system.findByPath(std::string("/Sprites/") + name)->getComponent<SpritesList>(); };
    InfoOfItem item;
    item.impoter = importer;
    item.SpritesList = map("Creatures");
    for (int id = 1; id <= 48; ++id) EXPECT_FALSE(item.GetSprite(id).empty()) << id;
    for (const StorysData& row : registry.StorysLists) {
        if (row.Icon() > 0) EXPECT_FALSE(map("Sprits")->Find(row.Icon()).empty()) << row.Id();
        EXPECT_FALSE(map("Storys")->Find(row.Id()).empty()) << row.Id();
    }
    for (const char* name : {"Creatures", "Sprits", "Storys", "MapChara"})
        for (const auto& [id, sprite] : map(name)->SpriteMap)
            EXPECT_TRUE(std::filesystem::exists(art / sprite.address)) << name << " " << id << ": " << sprite.address;

    runner.quit();
    EXPECT_EQ(logged.count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace hm
