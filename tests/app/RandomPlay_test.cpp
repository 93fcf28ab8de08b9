// A player who taps anything anywhere, on the shipped game: whatever is drawn to take a tap, tapped where
// it is drawn, with Back now and then, the app hidden for a minute or for days, and quit and started
// again. However the taps fall, the game logs no error, its numbers stay in range and what it saved is
// what the next start finds.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "data/MasterDataImporter.h"
#include "glue/BackTarget.h"
#include "platform/draw/DrawList.h"
#include "platform/draw/TextMeasurer.h"
#include "support/ShippedGame.h"

namespace hm {
namespace {

// A player's chance and where their game stands when they start tapping.
struct Player {
    const char* name;
    unsigned seed;
    int level;       // 0: a first start, with its tutorial
    int orbs;
    int eachHeld;    // of every creature
    int chapters;    // spirits welcomed and their chapters read
    bool resets;     // whether they may answer yes to the settings' reset
};
void PrintTo(const Player& p, std::ostream* out) { *out << p.name << " (seed " << p.seed << ")"; }

struct RandomPlay : ::testing::TestWithParam<Player>, test::ShippedGame {
    EstimatingTextMeasurer measurer;
    std::mt19937 chance;
    std::unique_ptr<DrawListBuilder> builder;
    DrawList list;

    void start(DateTime at) {
        launch(at, chance());
        engine().setScreen(Engine::ScreenInfo::of(540, 960));
        builder = std::make_unique<DrawListBuilder>(&runner->sprites(), measurer);
        step(3);
    }
    void step(int frames) {
        for (int i = 0; i < frames; ++i) runner->frame(1.0 / 60);
        list = builder->build(engine());
    }
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(chance); }
    // A random point of a random tap area.
    Vector2 somewhere() {
        if (list.hitAreas.empty()) return {-1, -1};
        const Rect r = list.hitAreas[pick(int(list.hitAreas.size()))].rect;
        std::uniform_real_distribution<float> u(0.1f, 0.9f);
        return {r.x + r.width * u(chance), r.y + r.height * u(chance)};
    }
    // A tap there: what the point reaches takes it, as under a finger.
    void tapAt(Vector2 p) {
        GameObject* hit = list.hitTest(p);
        if (!hit) return;
        if (!GetParam().resets && hit->scene()->name() == "settings" && hit->path() == "/UI/Confirm/Box/Yes") return;
        engine().click(*hit);
    }
    std::string errors() const {
        std::string out;
        for (const LogEntry& e : logged.entries())
            if (e.level == LogLevel::Error) out += e.text + "\n";
        return out;
    }
    // What a save must carry across a start, and what must stay in range.
    std::vector<int> held() {
        std::vector<int> out{container("Object").getInt("WoodsLevel"), container("Object").getInt("Reisyu")};
        for (int id = 1; id <= 48; ++id) out.push_back(container("Tentacle").getInt("Item" + std::to_string(id)));
        return out;
    }
    void expectInRange(const std::string& when) {
        const std::vector<int> h = held();
        EXPECT_GE(h[0], 1) << when;
        EXPECT_LE(h[0], 10) << when;
        for (size_t i = 1; i < h.size(); ++i) EXPECT_GE(h[i], 0) << when << " value " << i;
        // No more seeds out than the tree's level lets fall, and hit points no higher than the top's.
        const woodsData* row = find("system", "/Importer")->getComponent<MasterDataImporter>()->Getwoods(h[0]);
        ASSERT_NE(row, nullptr) << when;
        EXPECT_LE(int(engine().findAllWithTag("shoku").size()), row->Shokusyu()) << when;
        if (h[0] == 10) {
            EXPECT_LE(container("Object").getInt("woodHP"), row->Reishu()) << when;
        }
    }
};

TEST_P(RandomPlay, AnyTapsBackAndAbsencesLeaveTheGameWholeAndItsSaveTrue) {
    const Player& player = GetParam();
    chance.seed(player.seed);
    DateTime now = DateTime::fromCivil(2026, 1, 1, 9);
    start(now);
    if (player.level > 0) {
        container("Scene").setInt("TutorialStep", 31);
        container("Object").setInt("WoodsLevel", player.level);
        container("Object").setInt("Reisyu", player.orbs);
        for (int id = 1; id <= 48; ++id) {
            container("Zukan").setBool("Item" + std::to_string(id), true);
            container("Tentacle").setInt("Item" + std::to_string(id), player.eachHeld);
        }
        const MasterDataImporter& tables = *find("system", "/Importer")->getComponent<MasterDataImporter>();
        for (int n = 1; n <= player.chapters; ++n) {
            container("Story").setBool("Story" + std::to_string(n), true);
            container("Zukan").setBool("Sprit" + std::to_string(tables.GetStorys(n)->Icon()), true);
        }
        container("Story").setInt("Shikigami", player.chapters);
        container("Story").setInt("StorySave", player.chapters);
        container("Tentacle").setInt("Sprit0", player.chapters);
        runner->quit();
        start(now);
    }
    std::vector<int> last = held();  // as the last frame left them: the quit question tears the scenes down
    for (int move = 0; move < 1000 && !HasFailure(); ++move) {
        const int what = pick(100);
        if (what < 80) {
            tapAt(somewhere());
        } else if (what < 85) {
            // A keen run of taps on one spot, a frame each (the tree takes hundreds to grow a level).
            const Vector2 p = somewhere();
            // What the spot reaches is looked up again every few taps (each look costs a whole draw list).
            for (int i = 0; i < 150 && !engine().hasQuit(); ++i) {
                tapAt(p);
                runner->frame(1.0 / 60);
                if (i % 5 == 4 && !engine().hasQuit()) list = builder->build(engine());
            }
        } else if (what < 93) {
            pressBack(engine());
        } else if (what < 97) {
            // Hidden a while: a minute to three days.
            engine().sendPause(true);
            runner->clock().advanceSeconds(std::uniform_real_distribution<double>(60, 3 * 86400)(chance));
            engine().sendPause(false);
        } else {
            // Played on for a while at the speed of the clock.
            for (int i = 0; i < 30 && !engine().hasQuit(); ++i) runner->frame(1);
        }
        if (!engine().hasQuit()) step(1 + pick(4));
        if (engine().hasQuit() || pick(200) == 0) {
            // Quit from the question, or the app closed: the next start finds what was saved.
            const bool asked = engine().hasQuit();
            if (!asked) last = held();
            runner->quit();
            now = runner->clock().utcNow();
            start(now);
            EXPECT_EQ(held(), last) << "after " << (asked ? "quitting" : "closing") << " at move " << move;
        }
        expectInRange("move " + std::to_string(move));
        last = held();
        ASSERT_EQ(errors(), "") << "at move " << move;
    }
}

// A first start; a tree half grown, six chapters in, with orbs for a few spirits; the top level two spirits
// short of the last, with orbs for them.
// The two far along keep their progress (a reset would send them back to the first).
INSTANTIATE_TEST_SUITE_P(Players, RandomPlay,
                         ::testing::Values(Player{"FirstStart", 1, 0, 0, 0, 0, true}, Player{"HalfGrown", 2, 5, 20000, 3, 6, false},
                                           Player{"TopLevel", 3, 10, 2000000, 5, 28, false}),
                         [](const ::testing::TestParamInfo<Player>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hm
