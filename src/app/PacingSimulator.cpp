#include "app/PacingSimulator.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <ostream>

#include <unistd.h>

#include "app/HeadlessRunner.h"
#include "app/ScriptedTaps.h"
#include "collection/ConporsionSystem.h"
#include "data/MasterDataImporter.h"
#include "platform/ParameterContainer.h"
#include "state/UserData.h"
#include "tree/TimeSeed.h"

namespace hm {

namespace {

constexpr double kDay = 86400;
constexpr int kCreatures = 48;
// Frames a screen may take to open after the tap that asks for it.
constexpr int kScreenWait = 8;

// Where the player's finger goes, as the shipped scenes lay the screens out.
struct Places {
    static constexpr const char* tutorial = "tutorial:/UI/Panel";
    static constexpr const char* welcomeClose = "welcome:/UI/Panel/Close";
    static constexpr const char* tree = "main:/UI/TreeTap";
    static constexpr const char* shopButton = "main:/UI/Bottom/ShopButton";
    static constexpr const char* shopList = "shop:/UI/Panel/List/";
    static constexpr const char* trade = "shop:/UI/Panel/Trade";
    static constexpr const char* tradeYes = "shop:/UI/Confirm/Box/Yes";
    static constexpr const char* buy = "shop:/UI/Panel/Buy";
    static constexpr const char* shopClose = "shop:/UI/Panel/Close";
    static constexpr const char* feedList = "feed:/UI/Panel/List/";
    static constexpr const char* feedButton = "feed:/UI/Panel/Feed";
    static constexpr const char* feedClose = "feed:/UI/Panel/Close";
};

int intIn(ParameterContainer* c, const std::string& name) {
    int v = 0;
    if (c) c->tryGetInt(name, v);
    return v;
}

bool boolIn(ParameterContainer* c, const std::string& name) {
    bool v = false;
    if (c) c->tryGetBool(name, v);
    return v;
}

// One visit's finger: after every frame it looks at the screen and makes at most one tap.
class Finger {
public:
    Finger(Engine& engine, const PlayerHabit& habit, PacingRun& run, DateTime runStart)
        : engine_(engine), habit_(habit), run_(run), runStart_(runStart) {
        Scene* system = engine.findScene("system");
        auto container = [&](const char* name) -> ParameterContainer* {
            GameObject* o = system ? system->findByPath(std::string("/Containers/") + name) : nullptr;
            return o ? o->getComponent<ParameterContainer>() : nullptr;
        };
        tentacle_ = container("Tentacle");
        object_ = container("Object");
        story_ = container("Story");
        zukan_ = container("Zukan");
        GameObject* importer = system ? system->findByPath("/Importer") : nullptr;
        registry_ = importer ? importer->getComponent<MasterDataImporter>() : nullptr;
        // The finger looks at every kind each frame: names and rows are looked up once.
        for (int id = 1; id <= kCreatures; ++id) {
            const tentaclesData* row = registry_ ? registry_->Gettentacles(id) : nullptr;
            kinds_[id] = {fmt::format("Item{}", id), row ? row->Type() : std::string(), row ? row->Rare() : 0};
        }
    }

    const MasterDataImporter* registry() const { return registry_; }
    int level() const { return intIn(object_, "WoodsLevel"); }

    // A test hook for measuring one level: the tree stands there from the next start.
    void setLevel(int level) {
        if (object_) {
            object_->setInt("WoodsLevel", level);
            object_->setInt("woodHP", 0);
        }
    }

    // What the frame just run did: harvests, syntheses, a new level.
    void observe(DateTime now, std::map<const GameObject*, int>& gosei) {
        const std::vector<GameObject*> seeds = engine_.findAllWithTag("shoku");
        // Seeds are told apart by address: a harvested seed is held on to for the rest of the visit, so
        // that a new one never takes its address and passes for it: the run would then depend on the heap.
        for (GameObject* s : seeds)
            if (held_.insert(s).second) keep_.push_back(s->weak_from_this().lock());
        auto present = [&](const Pending& p) {
            for (GameObject* s : seeds)
                if (s == p.seed && !s->pendingDestroy() && seedInt(s, "ItemID") == p.id) return true;
            return false;
        };
        for (auto it = pending_.begin(); it != pending_.end();) {
            if (!present(*it)) {
                countHarvest(it->id, it->level);
                it = pending_.erase(it);
            } else if (++it->frames > kScreenWait) {
                it = pending_.erase(it);
            } else {
                ++it;
            }
        }
        std::map<const GameObject*, int> now_gosei;
        for (GameObject* s : seeds) {
            const int g = seedInt(s, "goseiID");
            auto before = gosei.find(s);
            if (g != 0 && before != gosei.end() && before->second == 0) {
                ++syntheses_;
                if (!run_.minutesToFirstSynthesis) run_.minutesToFirstSynthesis = (now - runStart_).totalSeconds() / 60;
            }
            now_gosei[s] = g;
        }
        gosei.swap(now_gosei);
        // A seed dropped this frame starts its graphs in the next: until then a tap would be lost.
        settled_.swap(newcomers_);
        newcomers_.assign(seeds.begin(), seeds.end());
    }

    // At most one tap, as one finger would make it.
    void act() {
        // A tutorial page covers the screen until it is tapped away, as it does for a player.
        if (const auto page = resolveTapPath(engine_, Places::tutorial); !page.empty()) {
            engine_.click(*page.front());
            return;
        }
        // A spirit's welcome is looked at and closed; its chapter is unlocked already.
        if (engine_.findScene("welcome")) {
            if (screenReady()) tap(Places::welcomeClose);
            return;
        }
        if (engine_.findScene("feed")) return feedScreen();
        if (engine_.findScene("shop")) return shopScreen();
        if (waiting_ > 0) {
            --waiting_;
            return;
        }
        for (GameObject* s : engine_.findAllWithTag("shoku")) {
            if (s->pendingDestroy() || !boolIn(seedValues(s), "TimeUP") || isPending(s) || !settled(s)) continue;
            pending_.push_back({s, seedInt(s, "ItemID"), level(), 0});
            engine_.click(*s);
            return;
        }
        if (habit_.feed)
            for (GameObject* s : engine_.findAllWithTag("shoku")) {
                if (s->pendingDestroy() || boolIn(seedValues(s), "TimeUP") || seedInt(s, "goseiID") != 0 || !settled(s))
                    continue;
                if (std::find(tried_.begin(), tried_.end(), s) != tried_.end()) continue;
                // Feeding makes a creature the tree never drops, so even the last of a kind is worth it.
                feedChoice_ = spareToFeed(family(seedInt(s, "ItemID")));
                if (feedChoice_ == 0) continue;
                tried_.push_back(s);
                engine_.click(*s);
                screenFrames_ = 0;
                waiting_ = kScreenWait;
                return;
            }
        // A shop that will not trade or sell is not opened again and again.
        if (shopVisits_ < 3 && wantsShop()) {
            ++shopVisits_;
            tap(Places::shopButton);
            screenFrames_ = 0;
            waiting_ = kScreenWait;
            return;
        }
        if (habit_.tapTree) tap(Places::tree);
    }

    int syntheses() const { return syntheses_; }
    int harvests() const { return harvests_; }
    int rareHarvests() const { return rareHarvests_; }

    void fill(PacingSample& s) const {
        s.level = level();
        s.orbs = intIn(object_, "Reisyu");
        s.spirits = intIn(story_, "Shikigami");
        int found = 0;
        for (int id = 1; id <= kCreatures; ++id) {
            s.held += held(id);
            found += boolIn(zukan_, kind(id).item) ? 1 : 0;
        }
        s.zukanPercent = 100.0 * found / kCreatures;
        for (int n = 1; n <= run_.spiritsForSale; ++n) s.chapters += boolIn(story_, fmt::format("Story{}", n)) ? 1 : 0;
        s.seedsOut = int(engine_.findAllWithTag("shoku").size());
    }

    void carry(int harvests, int rare, int syntheses) {
        harvests_ = harvests;
        rareHarvests_ = rare;
        syntheses_ = syntheses;
    }

private:
    struct Pending {
        const GameObject* seed;
        int id;
        int level;
        int frames;
    };

    static ParameterContainer* seedValues(GameObject* s) { return s->getComponent<ParameterContainer>(); }
    static int seedInt(GameObject* s, const char* name) { return intIn(seedValues(s), name); }

    bool settled(const GameObject* s) const { return std::find(settled_.begin(), settled_.end(), s) != settled_.end(); }

    bool isPending(const GameObject* s) const {
        return std::any_of(pending_.begin(), pending_.end(), [&](const Pending& p) { return p.seed == s; });
    }

    struct Kind {
        std::string item;  // its count's name, "Item12"
        std::string family;
        int rare = 0;
    };
    static const Kind& none() {
        static const Kind k;
        return k;
    }
    const Kind& kind(int id) const { return id >= 1 && id <= kCreatures ? kinds_[id] : none(); }
    const std::string& family(int id) const { return kind(id).family; }

    void countHarvest(int id, int atLevel) {
        const bool rare = kind(id).rare >= 4;
        ++harvests_;
        rareHarvests_ += rare ? 1 : 0;
        // New stock: the shop is worth another look.
        shopVisits_ = 0;
        if (atLevel >= 0 && size_t(atLevel) < run_.levels.size()) {
            ++run_.levels[atLevel].harvests;
            run_.levels[atLevel].rareHarvests += rare ? 1 : 0;
        }
    }

    int held(int id) const { return intIn(tentacle_, kind(id).item); }

    // The creature held most beyond `keep`, of a family other than `notFamily`; 0 for none.
    int spareOtherThan(const std::string& notFamily, int keep) const {
        int best = 0, most = keep;
        for (int id = 1; id <= kCreatures; ++id)
            if (held(id) > most && family(id) != notFamily) {
                best = id;
                most = held(id);
            }
        return best;
    }

    // The creature held most of those synthesis combines with a seed of that family, as the feeding
    // screen offers them; 0 when none is.
    int spareToFeed(const std::string& seedFamily) const {
        int best = 0, most = 0;
        for (int id = 1; id <= kCreatures; ++id)
            if (held(id) > most && !ConporsionSystem::ResultFamily(seedFamily, family(id)).empty()) {
                best = id;
                most = held(id);
            }
        return best;
    }

    bool canWelcome() const {
        return habit_.welcome && intIn(story_, "Shikigami") < run_.spiritsForSale &&
               intIn(object_, "Reisyu") >= intIn(object_, "SpritPrice");
    }

    bool wantsShop() const { return canWelcome() || (habit_.trade && spareOtherThan("", habit_.keep) != 0); }

    bool tap(const std::string& path) {
        const std::vector<GameObject*> found = resolveTapPath(engine_, path);
        if (found.empty()) {
            if (run_.problems.size() < 20) run_.problems.push_back(fmt::format("tap: nothing at {}", path));
            return false;
        }
        return engine_.click(*found.front());
    }

    ParameterContainer* controller(const char* scene, const char* tag) const {
        GameObject* o = engine_.findWithTag(tag);
        return o && engine_.findScene(scene) ? o->getComponent<ParameterContainer>() : nullptr;
    }

    // The first look at a screen after the tap that opened it.
    bool screenReady() {
        if (screenFrames_++ == 0) waiting_ = 0;
        // The screen's lists are built in its first frames.
        return screenFrames_ > 2;
    }

    // A screen that keeps the finger far longer than its work takes has changed under the simulator:
    // said once, and the screen closed, so that the figures do not quietly go wrong.
    bool stuck(const char* screen, const char* close, int frames) {
        if (screenFrames_ < frames) return false;
        const std::string what = fmt::format("the {} screen did not answer the finger; closed", screen);
        if (std::find(run_.problems.begin(), run_.problems.end(), what) == run_.problems.end())
            run_.problems.push_back(what);
        tap(close);
        waiting_ = kScreenWait;
        return true;
    }

    void feedScreen() {
        if (!screenReady() || stuck("feed", Places::feedClose, 4 * kScreenWait)) return;
        ParameterContainer* c = controller("feed", "FeedController");
        if (feedChoice_ != 0 && intIn(c, "Selected") != feedChoice_ && screenFrames_ < kScreenWait) {
            tap(Places::feedList + std::to_string(feedChoice_));
            return;
        }
        tap(Places::feedButton);
        feedChoice_ = 0;
        waiting_ = 2;
    }

    void shopScreen() {
        // Trading a full stock takes two taps a creature.
        if (!screenReady() || stuck("shop", Places::shopClose, 4000)) return;
        ParameterContainer* c = controller("shop", "ShopController");
        // A trade or a purchase is answered in the frames after its tap.
        if (waiting_ > 0) {
            --waiting_;
            return;
        }
        // The shop asks before a rare creature or the last of a kind goes: the player meant it.
        if (const auto yes = resolveTapPath(engine_, Places::tradeYes); !yes.empty()) {
            engine_.click(*yes.front());
            waiting_ = 2;
            return;
        }
        if (canWelcome()) {
            // The shop closes for the welcome; it is worth opening again after.
            shopVisits_ = 0;
            tap(Places::buy);
            waiting_ = 2;
            return;
        }
        const int spare = habit_.trade ? spareOtherThan("", habit_.keep) : 0;
        if (spare != 0) {
            const bool chosen = intIn(c, "Selected") == spare;
            if (tap(chosen ? Places::trade : Places::shopList + std::to_string(spare))) {
                if (chosen) waiting_ = 2;
                return;
            }
        }
        tap(Places::shopClose);
        waiting_ = 2;
    }

    Engine& engine_;
    const PlayerHabit& habit_;
    PacingRun& run_;
    DateTime runStart_;
    ParameterContainer* tentacle_ = nullptr;
    ParameterContainer* object_ = nullptr;
    ParameterContainer* story_ = nullptr;
    ParameterContainer* zukan_ = nullptr;
    const MasterDataImporter* registry_ = nullptr;
    Kind kinds_[kCreatures + 1];
    std::vector<Pending> pending_;
    std::vector<const GameObject*> settled_, newcomers_;  // seeds seen a frame ago, and this frame
    std::vector<const GameObject*> tried_;  // growing seeds already offered food this visit
    std::set<const GameObject*> held_;      // every seed seen this visit, kept alive by keep_
    std::vector<std::shared_ptr<GameObject>> keep_;
    int feedChoice_ = 0;
    int shopVisits_ = 0;
    int screenFrames_ = 0;
    int waiting_ = 0;
    int harvests_ = 0, rareHarvests_ = 0, syntheses_ = 0;
};

uint64_t visitSeed(uint64_t seed, int visit) {
    // splitmix64: neighbouring visits get unrelated streams.
    uint64_t z = seed + 0x9E3779B97F4A7C15ull * uint64_t(visit + 1);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// A fresh folder for one run's save, removed with it.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& habit) {
        static int made = 0;
        std::error_code ec;
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path(ec);
        path_ = base / fmt::format("hollowmere-pacing-{}-{}-{}", getpid(), habit, ++made);
        std::filesystem::remove_all(path_, ec);
        std::filesystem::create_directories(path_, ec);
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace

PacingRun simulateHabit(const PlayerHabit& habit, const PacingOptions& given) {
    std::optional<ScratchFolder> scratch;
    PacingOptions options = given;
    if (options.saveDir.empty()) options.saveDir = scratch.emplace(habit.name).path();
    PacingRun run;
    run.habit = habit.name;
    run.days = options.days;
    run.levels.resize(64);
    const double frameSeconds = 1.0 / habit.tapsPerSecond;
    int visitCount = 0, totalVisits = 0;
    for (int day = 0; day < options.days; ++day) totalVisits += int(habit.visitsOfDay(day).size());

    int harvests = 0, rare = 0, syntheses = 0;
    int lastLevel = -1;
    DateTime levelSince = options.start;
    auto noteLevel = [&](int level, DateTime now) {
        if (level == lastLevel) return;
        if (lastLevel >= 0 && size_t(lastLevel) < run.levels.size())
            run.levels[lastLevel].hours += (now - levelSince).totalSeconds() / 3600;
        lastLevel = std::clamp(level, 0, int(run.levels.size()) - 1);
        levelSince = now;
    };

    // The hours at the level the run ends on, and the levels never reached trimmed off.
    auto finish = [&](PacingRun& done, DateTime end) {
        noteLevel(-2, end);
        while (!done.levels.empty() && done.levels.back().hours == 0 && done.levels.back().visits == 0)
            done.levels.pop_back();
        for (size_t i = 0; i < done.levels.size(); ++i) done.levels[i].level = int(i);
        return std::move(done);
    };

    for (int day = 0; day < options.days; ++day) {
        const std::vector<Visit>& visits = habit.visitsOfDay(day);
        for (size_t v = 0; v < visits.size(); ++v) {
            const Visit& visit = visits[v];
            ++visitCount;
            const DateTime at = options.start + TimeSpan::fromSeconds(day * kDay + visit.at);
            // A new start of the app: a new engine, so nothing of the last visit is left in memory.
            Log log;
            log.setStderr(false);
            log.addSink([&run](const LogEntry& e) {
                if (e.level == LogLevel::Error && run.problems.size() < 20) run.problems.push_back(e.text);
            });
            HeadlessRunner runner(at, log, visitSeed(options.seed, visitCount), options.content);
            if (!runner.boot(options.saveDir) || !runner.hasMainScene()) {
                run.problems.push_back(fmt::format("visit {}: the game did not start", visitCount));
                return run;
            }
            Finger finger(runner.engine(), habit, run, options.start);
            finger.carry(harvests, rare, syntheses);
            if (const MasterDataImporter* r = finger.registry()) run.spiritsForSale = int(r->SpritsLists.size());
            std::map<const GameObject*, int> gosei;
            const int harvestsBefore = harvests;
            int levelAtStart = 0;
            const long long frames = std::max<long long>(1, std::llround(visit.seconds / frameSeconds));
            for (long long i = 1; i <= frames; ++i) {
                runner.frameAt(i, frameSeconds);
                const DateTime now = runner.clock().utcNow();
                if (i == 1) {
                    noteLevel(finger.level(), now);
                    levelAtStart = lastLevel;
                    ++run.levels[lastLevel].visits;
                }
                finger.observe(now, gosei);
                noteLevel(finger.level(), now);
                if (i < frames) finger.act();
            }
            PacingSample sample;
            sample.day = (runner.clock().utcNow() - options.start).totalSeconds() / kDay;
            sample.visit = visitCount;
            finger.fill(sample);
            harvests = sample.harvests = finger.harvests();
            rare = sample.rareHarvests = finger.rareHarvests();
            syntheses = sample.syntheses = finger.syntheses();
            LevelPace& pace = run.levels[levelAtStart];
            if (v > 0) {
                ++pace.laterVisits;
                pace.laterVisitHarvests += harvests - harvestsBefore;
            } else if (day > 0) {
                ++pace.firstVisits;
                pace.firstVisitHarvests += harvests - harvestsBefore;
            }
            if (options.level > 0 && visitCount == 1) {
                finger.setLevel(options.level);
                run.levels.assign(run.levels.size(), LevelPace{});
                lastLevel = -1;
            }
            runner.quit();
            if (!run.daysToLastSpirit && run.spiritsForSale > 0 && sample.spirits >= run.spiritsForSale)
                run.daysToLastSpirit = sample.day;
            run.samples.push_back(sample);
            if (options.progress) options.progress(double(visitCount) / std::max(1, totalVisits));
            if (options.untilLastSpirit && run.daysToLastSpirit) return finish(run, runner.clock().utcNow());
        }
    }
    return finish(run, options.start + TimeSpan::fromSeconds(options.days * kDay));
}

void writePacingCsv(const PacingRun& run, std::ostream& out) {
    out << "habit,day,visit,level,orbs,held,zukan_percent,spirits,chapters,harvests,rare_harvests,syntheses,seeds_out\n";
    for (const PacingSample& s : run.samples)
        out << fmt::format("{},{:.4f},{},{},{},{},{:.1f},{},{},{},{},{},{}\n", run.habit, s.day, s.visit, s.level, s.orbs,
                           s.held, s.zukanPercent, s.spirits, s.chapters, s.harvests, s.rareHarvests, s.syntheses,
                           s.seedsOut);
}

void writePacingSummary(const PacingRun& run, std::ostream& out) {
    out << fmt::format("{} over {} days:\n", run.habit, run.days);
    out << "  minutes to the first synthesis: "
        << (run.minutesToFirstSynthesis ? fmt::format("{:.1f}", *run.minutesToFirstSynthesis) : std::string("none"))
        << "\n";
    out << fmt::format("  days to the last spirit ({}): ", run.spiritsForSale)
        << (run.daysToLastSpirit ? fmt::format("{:.1f}", *run.daysToLastSpirit)
                                 : fmt::format("not within {} days", run.days))
        << "\n";
    if (!run.samples.empty()) {
        const PacingSample& last = run.samples.back();
        out << fmt::format("  harvests {}, of them 4 or 5 stars {} ({:.1f}%), syntheses {}, encyclopedia {:.0f}%\n",
                           last.harvests, last.rareHarvests,
                           last.harvests ? 100.0 * last.rareHarvests / last.harvests : 0.0, last.syntheses,
                           last.zukanPercent);
    }
    out << "  level   hours  visits  harvests: per hour, after a night, per later visit; 4-5 stars\n";
    for (const LevelPace& l : run.levels)
        if (l.visits > 0)
            out << fmt::format("    {:2} {:8.1f} {:7} {:17.2f} {:13.2f} {:17.2f} {:8.1f}%\n", l.level, l.hours, l.visits,
                               l.harvestsPerHour(), l.harvestsAfterNight(), l.harvestsPerLaterVisit(),
                               l.harvests ? 100.0 * l.rareHarvests / l.harvests : 0.0);
    for (const std::string& p : run.problems) out << "  problem: " << p << "\n";
}

}  // namespace hm
