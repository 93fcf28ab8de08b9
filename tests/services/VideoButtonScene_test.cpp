/*
 * Loads scenes written as YAML text through the engine and checks how a TVrewardController depends
 * on the button it points to. Both tests share one scene text and differ only in the labels under
 * /Video. A full set loads and offers a video; an incomplete one makes the load return null and
 * log the reason.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/GraphFixture.h"
#include "services/TVrewardController.h"

namespace hm {
namespace {

struct VideoButtonSceneTest : test::GraphFixture {
    VideoButtonSceneTest() { registerServicesClasses(registry); }

    // The children text is pasted in as it stands, so its entries must carry the six-space indent
    // of a list under Video.
    static std::string scene(const std::string& children) {
        return R"(objects:
  - name: Flags
    components:
      - class: ParameterContainer
        fields:
          parameters:
            - {name: tutorial, type: Int, value: 31}
            - {name: bonus, type: Bool, value: false}
  - name: Video
    components:
      - class: Button
    children:
)" + children + R"(
  - name: Reward
    components:
      - class: TVrewardController
        fields:
          waitTime: 8
          bonusTime: 3
          IntParameter: {container: /Flags, name: tutorial}
          BoolParameter: {container: /Flags, name: bonus}
          TVbotton: /Video
)";
    }
};

TEST_F(VideoButtonSceneTest, AnAuthoredButtonLoadsAndOffersAVideo) {
    Scene& s = load("video", scene(R"(      - {name: infoText, components: [{class: RichText}]}
      - {name: SeeText, components: [{class: RichText, fields: {text: 動画を見る}}]}
      - {name: TimeText, components: [{class: RichText}]})"));
    t.frame();
    auto* tv = object(s, "/Reward").getComponent<TVrewardController>();
    ASSERT_NE(tv, nullptr);
    EXPECT_TRUE(tv->TVwatch);
    EXPECT_EQ(tv->waitTime, 8);
    EXPECT_EQ(tv->bonusTime, 3);
}

TEST_F(VideoButtonSceneTest, AButtonWithoutItsLabelsIsRefusedWithTheFileAndLine) {
    // The temporary stream closes the file at the end of this statement, so the whole text is
    // written before loadScene reads it.
    std::ofstream(dir / "broken.yaml") << "scene: broken\n"
                                       << scene(R"(      - {name: infoText, components: [{class: RichText}]}
      - {name: SeeText})");
    EXPECT_EQ(t.engine.loadScene("broken", LoadSceneMode::Additive), nullptr);
    std::string log;
    for (auto& e : t.logged.entries()) log += e.text + "\n";
    EXPECT_NE(log.find("broken.yaml:"), std::string::npos) << log;
    EXPECT_NE(log.find("TVbotton"), std::string::npos) << log;
    // SeeText is there without a RichText, but TimeText is absent altogether, and that is the one
    // reported.
    EXPECT_NE(log.find("no child \"TimeText\""), std::string::npos) << log;
}

}  // namespace
}  // namespace hm
