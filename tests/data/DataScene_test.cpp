// The data assets as a scene file authors them, read by the game's own scene loader.
#include <gtest/gtest.h>

#include "app/GameClasses.h"
#include "data/InfoOfItem.h"
#include "data/TemplateOfTentacles.h"
#include "data/TempDir.h"
#include "platform/core/ContentFolder.h"
#include "platform/load/SceneLoader.h"
#include "support/TestEngine.h"

namespace hm {
namespace {

// Fields refer to components by the path of their object. Both sheets sit on /Tables, so the same
// path serves two fields and the field decides which component is meant. A value starting with "@"
// names an entry under templates instead of an object in the scene. keyData and valueData are
// parallel lists, and key 1 is there twice on purpose.
const char* kScene = R"(scene: system
resident: true
objects:
  - name: Importer
    components:
      - class: MasterDataImporter
        fields:
          UIDataBase: /Tables
          tentaclesDataBase: /Tables
          SetLanguage: 英語
  - name: Tables
    components:
      - class: UI
        fields: {csvFile: tables/UI.csv}
      - class: tentacles
        fields: {csvFile: tables/tentacles.csv}
  - name: CreatureSprites
    components:
      - class: SpritesList
        fields:
          SpriteMap:
            keyData: [1, 2, 1]
            valueData: [creatures/1.png, creatures/2.png, creatures/1b.png]
  - name: Families
    components:
      - class: STemplateDataBase
        fields:
          sTemplateLists: [/Families/Mushi, /Families/Kusa]
    children:
      - name: Mushi
        components:
          - class: STemplate
            fields: {typeName: mushi, seedTemplate: "@MushiSeed"}
      - name: Kusa
        components:
          - class: STemplate
            fields: {typeName: kusa}
templates:
  - name: MushiSeed
    components: []
)";

// Goes the whole way from files on disk to answers: it writes a scene and two small tables,
// registers the game's classes, loads the scene and then queries the components through the same
// helpers the game uses.
TEST(DataScene, ASceneFileAuthorsTheRegistryTemplatesAndSprites) {
    test::TempDir dir;
    dir.write("scenes/system.yaml", kScene);
    dir.write("tables/UI.csv", "id,ja,zh,en,coment\n5,収穫,收获,Harvest,main\n");
    dir.write("tables/tentacles.csv", "id,color,type,rare,name,information,folver\n1,black,mushi,1,クロイトムシ,,\n");
    ClassRegistry classes;
    registerGameClasses(classes);
    test::TestEngine t;
    ContentFolder folder(dir.path.string());
    // Must come before loadScene, because the sheets' relative csvFile paths are resolved against
    // this folder while the scene loads.
    t.engine.provide<ContentFolder>(&folder);
    t.engine.setSceneSource(SceneLoader(classes, (dir.path / "scenes").string()).source());
    Scene* scene = t.engine.loadScene("system", LoadSceneMode::Additive);
    // On failure this prints the first log entry as the likely reason, and guards against an empty
    // log, where front() would be undefined.
    ASSERT_NE(scene, nullptr) << (t.logged.entries().empty() ? "" : t.logged.entries().front().text);

    auto* registry = scene->findByPath("/Importer")->getComponent<MasterDataImporter>();
    ASSERT_NE(registry, nullptr);
    registry->textID = 5;
    // The scene file sets the language to 英語, so text 5 comes from the en column.
    EXPECT_EQ(registry->UISelect(), "Harvest");
    ASSERT_NE(registry->Gettentacles(1), nullptr);

    InfoOfItem item;
    item.impoter = scene->findByPath("/Importer");
    item.SpritesList = scene->findByPath("/CreatureSprites")->getComponent<SpritesList>();
    item.ItemID = 1;
    EXPECT_EQ(item.ItemName(), "クロイトムシ");
    EXPECT_EQ(item.ItemIcon().address, "creatures/1b.png") << "the later of two stored keys wins";
    EXPECT_EQ(item.GetSprite(2).address, "creatures/2.png");

    TemplateOfTentacles families;
    families.sTemplateDataBase = scene->findByPath("/Families")->getComponent<STemplateDataBase>();
    // Creature 1 has type mushi in the table, so its kind leads to the Mushi family and from there
    // to the MushiSeed template. This ties the table, the item and the family list together.
    families.typeName = item.ItemKind();
    ASSERT_NE(families.SeedTemplate(), nullptr);
    EXPECT_EQ(families.SeedTemplate()->name(), "MushiSeed");
    families.typeName = "kusa";
    // The Kusa family exists but names no seedTemplate, so the answer is null and, as the next
    // check shows, no error is logged.
    EXPECT_EQ(families.SeedTemplate(), nullptr);
    EXPECT_EQ(t.logged.count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace hm
