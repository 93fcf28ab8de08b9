#include "app/authoring/PacingSimulator.h"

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
#include "platform/input/Button.h"
#include "platform/draw/DrawList.h"
#include "platform/draw/TextComponent.h"
#include "platform/draw/TextMeasurer.h"
#include "data/MasterDataImporter.h"
#include "platform/params/ParameterContainer.h"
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
    static constexpr const char* welcomeRead = "welcome:/UI/Panel/Read";
    static constexpr const char* welcomePanel = "welcome:/UI/Panel";
    static constexpr const char* chapterLines = "chapter:/UI/Panel/Dialogue";
    static constexpr const char* chapterMemory = "chapter:/UI/Panel/Memory";
    static constexpr const char* chapterBack = "chapter:/UI/Panel/Back";
    static constexpr const char* tree = "main:/UI/TreeTap";
    static constexpr const char* harvestAll = "main:/UI/HarvestAll";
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

// Characters of a text as a reader meets them: markup tags are not read.
size_t readableLength(const std::string& text) {
    size_t n = 0, i = 0;
    bool inTag = false;
    while (i < text.size()) {
        const char32_t c = decodeUtf8(text, i);
        if (c == '<') inTag = true;
        else if (c == '>') inTag = false;
        else if (!inTag && c != ' ' && c != '\n') ++n;
    }
    return n;
}

// What the player means to tap next: an object, the texts to read before (none: only the reaction), and
// what the tap does to the finger's plans once made.
struct Intent {
    GameObject* target = nullptr;
    GameObject* read = nullptr;
    std::function<void()> onTap;
};

// One visit's finger: after every frame it looks at the screen and makes at most one tap, at the place on
// the screen where the object it means is drawn. What is drawn over that place takes the tap, as under a
// real finger: a summary, a tutorial page or a question is read and put away (a question answered) first.
class Finger {
public:
    Finger(HeadlessRunner& runner, const PlayerHabit& habit, PacingRun& run, DateTime runStart, VisitTaps* taps)
        : engine_(runner.engine()), habit_(habit), run_(run), runStart_(runStart), taps_(taps),
          builder_(&runner.sprites(), measurer_), pointer_(runner.engine()) {
        Scene* system = engine_.findScene("system");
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
        lastOrbs_ = intIn(object_, "Reisyu");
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

    // What the frame just run did: harvests, syntheses, orbs made, a new level.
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
                const int stars = kind(it->id).rare;
                const double days = (now - runStart_).totalSeconds() / kDay;
                if (stars == 4 && !run_.daysToFirst4Star) run_.daysToFirst4Star = days;
                if (stars == 5 && !run_.daysToFirst5Star) run_.daysToFirst5Star = days;
                it = pending_.erase(it);
            } else if (++it->frames > 8 * kScreenWait) {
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
        const int orbs = intIn(object_, "Reisyu");
        if (orbs > lastOrbs_) orbsEarned_ += orbs - lastOrbs_;
        lastOrbs_ = orbs;
        // A seed dropped this frame starts its graphs in the next: until then a tap would be lost.
        settled_.swap(newcomers_);
        newcomers_.assign(seeds.begin(), seeds.end());
    }

    // At most one tap, as one finger would make it, after the frame numbered `frame`.
    void act(long long frame, DateTime now) {
        if (now < busyUntil_) return;
        Intent intent = choose();
        if (!intent.target) return;
        list_ = builder_.build(engine_);
        const Aim aim = aimAt(*intent.target);
        if (!aim.hit) {
            // A picture shows once its file is read, a frame or two after it is asked for; until then there
            // is nothing to tap. Said when it stays so.
            if (++unseen_ == 40) note(fmt::format("tap: {} is not on the screen", intent.target->path()));
            return;
        }
        unseen_ = 0;
        if (aim.hit != intent.target) {
            if (isOverlay(*aim.hit, *intent.target)) return overlay(*aim.hit, aim.at, frame, now);
            // Another seed or a button lies over it: the player leaves it for now.
            blocked_.insert(intent.target);
            return;
        }
        // A new thing to tap is seen and aimed at first; the next tap on the same thing follows at once.
        if (intent.target != lastTapped_ && intent.target != aimedAt_) {
            aimedAt_ = intent.target;
            busyUntil_ = now + TimeSpan::fromSeconds(habit_.reactSeconds);
            return;
        }
        // A text to read before the tap: the chapter's line, the spirit's welcome.
        if (intent.read) {
            const std::string texts = textsUnder(*intent.read);
            if (texts != readText_) {
                readText_ = texts;
                busyUntil_ = now + TimeSpan::fromSeconds(double(readableLength(texts)) / habit_.readPerSecond);
                return;
            }
        }
        tapAt(aim.at, frame);
        lastTapped_ = intent.target;
        aimedAt_ = nullptr;
        if (intent.onTap) intent.onTap();
    }

    int syntheses() const { return syntheses_; }
    int harvests() const { return harvests_; }
    int rareHarvests() const { return rareHarvests_; }
    long long orbsEarned() const { return orbsEarned_; }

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

    void carry(int harvests, int rare, int syntheses, long long orbsEarned) {
        harvests_ = harvests;
        rareHarvests_ = rare;
        syntheses_ = syntheses;
        orbsEarned_ = orbsEarned;
    }

private:
    struct Pending {
        const GameObject* seed;
        int id;
        int level;
        int frames;
    };
    struct Aim {
        GameObject* hit = nullptr;  // what a tap at `at` reaches
        Vector2 at;
    };

    static ParameterContainer* seedValues(GameObject* s) { return s->getComponent<ParameterContainer>(); }
    static int seedInt(GameObject* s, const char* name) { return intIn(seedValues(s), name); }

    bool settled(const GameObject* s) const { return std::find(settled_.begin(), settled_.end(), s) != settled_.end(); }

    bool isPending(const GameObject* s) const {
        return std::any_of(pending_.begin(), pending_.end(), [&](const Pending& p) { return p.seed == s; });
    }

    void note(const std::string& what) {
        if (run_.problems.size() < 20 && std::find(run_.problems.begin(), run_.problems.end(), what) == run_.problems.end())
            run_.problems.push_back(what);
    }

    // Where on the screen the finger goes for `target`: a point of its drawn tap area that reaches it
    // (its middle first); if every point is covered, its middle, and what covers it.
    Aim aimAt(GameObject& target) const {
        auto within = [&](GameObject* o) {
            for (; o; o = o->parent())
                if (o == &target) return true;
            return false;
        };
        std::optional<Aim> covered;
        for (const HitArea& area : list_.hitAreas) {
            auto object = area.object.lock();
            if (!object || !within(object.get())) continue;
            const Rect& r = area.rect;
            // The middle first, then a grid over the area: a seed half under others is tapped where it shows.
            for (int i = -1; i < 16; ++i) {
                const Vector2 f = i < 0 ? Vector2{0.5f, 0.5f} : Vector2{0.2f + 0.2f * float(i % 4), 0.2f + 0.2f * float(i / 4)};
                const Vector2 p{r.x + r.width * f.x, r.y + r.height * f.y};
                GameObject* hit = list_.hitTest(p);
                if (hit == &target) return {hit, p};
                if (!covered && hit) covered = Aim{hit, p};
            }
        }
        return covered ? *covered : Aim{};
    }

    // Something over the screen that takes taps until put away: a summary or question (tagged "Overlay"),
    // or a page of a scene laid over the one the finger meant.
    static bool isOverlay(GameObject& hit, GameObject& target) {
        for (GameObject* o = &hit; o; o = o->parent())
            if (o->compareTag("Overlay")) return true;
        return hit.scene() != target.scene() && !hit.compareTag("shoku") && hit.scene() &&
               hit.scene()->name() != "main";
    }

    static GameObject* overlayRoot(GameObject& hit) {
        GameObject* root = &hit;
        for (GameObject* o = &hit; o; o = o->parent())
            if (o->compareTag("Overlay")) root = o;
        return root;
    }

    // The texts shown under an object, as one string.
    static std::string textsUnder(GameObject& root) {
        std::string out;
        root.forEachInTree([&](GameObject& o) {
            if (!o.activeInHierarchy()) return;
            for (TextComponent* t : o.getComponents<TextComponent>())
                if (t->enabled()) out += t->getText() + "\n";
        });
        return out;
    }

    // Read, then put away: a question is answered yes (it follows the player's own tap, which meant it),
    // anything else is tapped where the finger met it.
    void overlay(GameObject& hit, Vector2 at, long long frame, DateTime now) {
        GameObject* root = overlayRoot(hit);
        const std::string texts = textsUnder(*root);
        if (root != readingOverlay_ || texts != readText_) {
            readingOverlay_ = root;
            readText_ = texts;
            busyUntil_ = now + TimeSpan::fromSeconds(habit_.reactSeconds + double(readableLength(texts)) / habit_.readPerSecond);
            return;
        }
        GameObject* yes = nullptr;
        root->forEachInTree([&](GameObject& o) {
            if (!yes && o.name() == "Yes" && o.activeInHierarchy() && o.getComponent<Button>()) yes = &o;
        });
        if (yes) {
            const Aim aim = aimAt(*yes);
            if (aim.hit == yes) at = aim.at;
        }
        if (taps_) taps_->overlays.push_back(root->scene()->name() + ":" + root->path());
        tapAt(at, frame);
        readingOverlay_ = nullptr;
        aimedAt_ = nullptr;
        busyUntil_ = now + TimeSpan::fromSeconds(habit_.reactSeconds);
    }

    void tapAt(Vector2 at, long long frame) {
        if (taps_) taps_->taps.push_back({frame, at.x, at.y});
        pointer_.tap(list_, at);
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
        // New stock: the shop is worth another look; the seeds behind it may be in reach now.
        shopVisits_ = 0;
        blocked_.clear();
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

    GameObject* at(const std::string& path) {
        const std::vector<GameObject*> found = resolveTapPath(engine_, path);
        if (found.empty()) {
            note(fmt::format("tap: nothing at {}", path));
            return nullptr;
        }
        return found.front();
    }

    // The object at the path when it is on show; none, quietly, when it is not.
    GameObject* shownAt(const char* path) {
        const std::vector<GameObject*> found = resolveTapPath(engine_, path);
        return found.empty() ? nullptr : found.front();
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

    Intent waitFor(int frames) {
        waiting_ = frames;
        return {};
    }

    // A screen that keeps the finger far longer than its work takes has changed under the simulator:
    // said once, and the screen closed, so that the figures do not quietly go wrong.
    std::optional<Intent> stuck(const char* screen, const char* close, int frames) {
        if (screenFrames_ < frames) return std::nullopt;
        note(fmt::format("the {} screen did not answer the finger; closed", screen));
        return Intent{at(close), nullptr, [this] { waiting_ = kScreenWait; }};
    }

    // What to tap next, as a player decides it from what the screen shows.
    Intent choose() {
        if (engine_.findScene("chapter")) return chapterScreen();
        // A spirit's welcome is read, and its chapter opened.
        if (engine_.findScene("welcome")) {
            if (!screenReady()) return {};
            return {at(Places::welcomeRead), at(Places::welcomePanel), [this] { screenFrames_ = 0; }};
        }
        if (engine_.findScene("feed")) return feedScreen();
        if (engine_.findScene("shop")) return shopScreen();
        screenFrames_ = 0;
        if (waiting_ > 0) {
            --waiting_;
            return {};
        }
        // Two grown seeds or more bring up the button that harvests them all: one tap for all of them.
        if (GameObject* all = shownAt(Places::harvestAll))
            return {all, nullptr, [this] {
                        for (GameObject* s : engine_.findAllWithTag("shoku"))
                            if (!s->pendingDestroy() && boolIn(seedValues(s), "TimeUP") && !isPending(s))
                                pending_.push_back({s, seedInt(s, "ItemID"), level(), 0});
                        waiting_ = 2;
                    }};
        for (GameObject* s : engine_.findAllWithTag("shoku")) {
            if (s->pendingDestroy() || !boolIn(seedValues(s), "TimeUP") || isPending(s) || !settled(s) ||
                blocked_.count(s))
                continue;
            return {s, nullptr, [this, s] { pending_.push_back({s, seedInt(s, "ItemID"), level(), 0}); }};
        }
        if (habit_.feed)
            for (GameObject* s : engine_.findAllWithTag("shoku")) {
                if (s->pendingDestroy() || boolIn(seedValues(s), "TimeUP") || seedInt(s, "goseiID") != 0 ||
                    !settled(s) || blocked_.count(s))
                    continue;
                if (std::find(tried_.begin(), tried_.end(), s) != tried_.end()) continue;
                // Feeding makes a creature the tree never drops, so even the last of a kind is worth it.
                const int choice = spareToFeed(family(seedInt(s, "ItemID")));
                if (choice == 0) continue;
                return {s, nullptr, [this, s, choice] {
                            feedChoice_ = choice;
                            tried_.push_back(s);
                            waiting_ = kScreenWait;
                        }};
            }
        // A shop that will not trade or sell is not opened again and again.
        if (shopVisits_ < 3 && wantsShop())
            return {at(Places::shopButton), nullptr, [this] {
                        ++shopVisits_;
                        waiting_ = kScreenWait;
                    }};
        if (habit_.tapTree) return {at(Places::tree), nullptr, {}};
        return {};
    }

    // A chapter is read line by line at the player's pace, then its memory, then back to the tree.
    Intent chapterScreen() {
        if (!screenReady()) return {};
        auto shown = [&](const char* path) {
            const std::vector<GameObject*> found = resolveTapPath(engine_, path);
            return found.empty() ? nullptr : found.front();
        };
        // An empty box has no line waiting for the tap: the player goes back.
        // A line that three taps did not move on is given up too.
        if (GameObject* lines = shown(Places::chapterLines); lines && readableLength(textsUnder(*lines)) > 0) {
            const std::string line = textsUnder(*lines);
            if (line != lineTapped_) lineTaps_ = 0;
            if (lineTaps_ < 3)
                return {lines, lines, [this, line] {
                            lineTapped_ = line;
                            ++lineTaps_;
                        }};
        }
        return {at(Places::chapterBack), shown(Places::chapterMemory), [this] { waiting_ = kScreenWait; }};
    }

    Intent feedScreen() {
        if (!screenReady()) return {};
        if (auto closed = stuck("feed", Places::feedClose, 4 * kScreenWait)) return *closed;
        ParameterContainer* c = controller("feed", "FeedController");
        if (feedChoice_ != 0 && intIn(c, "Selected") != feedChoice_ && screenFrames_ < 2 * kScreenWait)
            return {at(Places::feedList + std::to_string(feedChoice_)), nullptr, {}};
        return {at(Places::feedButton), nullptr, [this] {
                    feedChoice_ = 0;
                    waiting_ = 2;
                }};
    }

    Intent shopScreen() {
        // Trading a full stock takes two taps a creature.
        if (!screenReady()) return {};
        if (auto closed = stuck("shop", Places::shopClose, 8000)) return *closed;
        ParameterContainer* c = controller("shop", "ShopController");
        // A trade or a purchase is answered in the frames after its tap.
        if (waiting_ > 0) {
            --waiting_;
            return {};
        }
        if (canWelcome())
            // The shop closes for the welcome; it is worth opening again after.
            return {at(Places::buy), nullptr, [this] {
                        shopVisits_ = 0;
                        waiting_ = 2;
                    }};
        const int spare = habit_.trade ? spareOtherThan("", habit_.keep) : 0;
        if (spare != 0) {
            const bool chosen = intIn(c, "Selected") == spare;
            if (GameObject* o = at(chosen ? Places::trade : Places::shopList + std::to_string(spare)))
                return {o, nullptr, [this, chosen] {
                            if (chosen) waiting_ = 2;
                        }};
        }
        return {at(Places::shopClose), nullptr, [this] { waiting_ = 2; }};
    }

    Engine& engine_;
    const PlayerHabit& habit_;
    PacingRun& run_;
    DateTime runStart_;
    VisitTaps* taps_;
    EstimatingTextMeasurer measurer_;
    DrawListBuilder builder_;
    PointerInput pointer_;
    DrawList list_;
    ParameterContainer* tentacle_ = nullptr;
    ParameterContainer* object_ = nullptr;
    ParameterContainer* story_ = nullptr;
    ParameterContainer* zukan_ = nullptr;
    const MasterDataImporter* registry_ = nullptr;
    Kind kinds_[kCreatures + 1];
    std::vector<Pending> pending_;
    std::vector<const GameObject*> settled_, newcomers_;  // seeds seen a frame ago, and this frame
    std::vector<const GameObject*> tried_;  // growing seeds already offered food this visit
    std::set<const GameObject*> blocked_;   // seeds out of reach under others, until the next harvest
    std::set<const GameObject*> held_;      // every seed seen this visit, kept alive by keep_
    std::vector<std::shared_ptr<GameObject>> keep_;
    DateTime busyUntil_;                    // reading, or reaching for the next tap
    const GameObject* lastTapped_ = nullptr;
    const GameObject* aimedAt_ = nullptr;
    const GameObject* readingOverlay_ = nullptr;
    std::string readText_;
    std::string lineTapped_;  // the chapter's line tapped last, and how often
    int lineTaps_ = 0;
    int unseen_ = 0;  // acts in a row that found the object meant not drawn
    int feedChoice_ = 0;
    int shopVisits_ = 0;
    int screenFrames_ = 0;
    int waiting_ = 0;
    int harvests_ = 0, rareHarvests_ = 0, syntheses_ = 0;
    int lastOrbs_ = 0;
    long long orbsEarned_ = 0;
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

// The days a habit plays, of `days` from `start` on, each with its visits.
std::vector<std::pair<int, const std::vector<Visit>*>> playedDays(const PlayerHabit& habit, DateTime start, int days) {
    std::vector<std::pair<int, const std::vector<Visit>*>> out;
    int allowed = 0;
    for (int day = 0; day < days; ++day) {
        const int weekday = int(((start.ticks / TimeSpan::TicksPerDay) + day) % 7);
        if (!habit.weekdays[size_t(weekday)]) continue;
        if (allowed++ % std::max(1, habit.every) != 0) continue;
        const std::vector<Visit>& visits = habit.visitsOn(weekday, out.empty());
        if (!visits.empty()) out.push_back({day, &visits});
    }
    return out;
}

}  // namespace

PacingRun simulateHabit(const PlayerHabit& habit, const PacingOptions& given) {
    std::optional<ScratchFolder> scratch;
    PacingOptions options = given;
    if (options.saveDir.empty()) options.saveDir = scratch.emplace(habit.name).path();
    PacingRun run;
    run.habit = habit.name;
    run.days = options.days;
    run.seed = options.seed;
    run.levels.resize(64);
    const double frameSeconds = 1.0 / habit.tapsPerSecond;
    int visitCount = 0, totalVisits = 0;
    const auto days = playedDays(habit, options.start, options.days);
    for (const auto& d : days) totalVisits += int(d.second->size());
    std::optional<DateTime> firstVisit;

    int harvests = 0, rare = 0, syntheses = 0, spirits = 0;
    long long orbsEarned = 0;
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

    int lastDay = -1;
    for (const auto& [day, visits] : days) {
        for (size_t v = 0; v < visits->size(); ++v) {
            const Visit& visit = (*visits)[v];
            ++visitCount;
            const DateTime at = options.start + TimeSpan::fromSeconds(day * kDay + visit.at);
            if (!firstVisit) firstVisit = at;
            // A new start of the app: a new engine, so nothing of the last visit is left in memory.
            Log log;
            log.setStderr(false);
            log.addSink([&run](const LogEntry& e) {
                if (e.level == LogLevel::Error && run.problems.size() < 20) run.problems.push_back(e.text);
            });
            const uint64_t seed = visitSeed(options.seed, visitCount);
            HeadlessRunner runner(at, log, seed, options.content);
            if (!runner.boot(options.saveDir) || !runner.hasMainScene()) {
                run.problems.push_back(fmt::format("visit {}: the game did not start", visitCount));
                return run;
            }
            const long long frames = std::max<long long>(1, std::llround(visit.seconds / frameSeconds));
            VisitTaps* taps = nullptr;
            if (options.recordTaps) {
                run.visits.push_back({at, seed, frames, frameSeconds, {}, {}});
                taps = &run.visits.back();
            }
            Finger finger(runner, habit, run, *firstVisit, taps);
            finger.carry(harvests, rare, syntheses, orbsEarned);
            if (const MasterDataImporter* r = finger.registry()) run.spiritsForSale = int(r->SpritsLists.size());
            std::map<const GameObject*, int> gosei;
            const int harvestsBefore = harvests, rareBefore = rare, synthesesBefore = syntheses;
            int levelAtStart = 0;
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
                run.levels[lastLevel].playedHours += frameSeconds / 3600;
                if (i < frames) finger.act(i, now);
            }
            PacingSample sample;
            sample.day = (runner.clock().utcNow() - options.start).totalSeconds() / kDay;
            sample.visit = visitCount;
            finger.fill(sample);
            harvests = sample.harvests = finger.harvests();
            rare = sample.rareHarvests = finger.rareHarvests();
            syntheses = sample.syntheses = finger.syntheses();
            orbsEarned = sample.orbsEarned = finger.orbsEarned();
            sample.visitHarvests = harvests - harvestsBefore;
            sample.visitRareHarvests = rare - rareBefore;
            sample.visitSyntheses = syntheses - synthesesBefore;
            sample.visitSpirits = sample.spirits - spirits;
            spirits = sample.spirits;
            sample.visitMinutes = double(frames) * frameSeconds / 60;
            LevelPace& pace = run.levels[levelAtStart];
            if (v > 0) {
                ++pace.laterVisits;
                pace.laterVisitHarvests += sample.visitHarvests;
            } else if (lastDay >= 0) {
                ++pace.firstVisits;
                pace.firstVisitHarvests += sample.visitHarvests;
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
        lastDay = day;
    }
    return finish(run, options.start + TimeSpan::fromSeconds(options.days * kDay));
}

std::vector<PacingRun> simulateSeeds(const PlayerHabit& habit, const PacingOptions& options, int seeds) {
    std::vector<PacingRun> runs;
    for (int i = 0; i < std::max(1, seeds); ++i) {
        PacingOptions one = options;
        one.seed = options.seed + uint64_t(i);
        // Only one save folder can be kept: the first seed's.
        if (i > 0) one.saveDir.clear();
        if (options.progress)
            one.progress = [&, i](double done) { options.progress((i + done) / std::max(1, seeds)); };
        runs.push_back(simulateHabit(habit, one));
    }
    return runs;
}

void writePacingCsv(const PacingRun& run, std::ostream& out) {
    out << "habit,day,visit,level,orbs,held,zukan_percent,spirits,chapters,harvests,rare_harvests,syntheses,seeds_out,"
           "orbs_earned,visit_minutes,visit_harvests,visit_rare_harvests,visit_syntheses,visit_spirits\n";
    for (const PacingSample& s : run.samples)
        out << fmt::format("{},{:.4f},{},{},{},{},{:.1f},{},{},{},{},{},{},{},{:.2f},{},{},{},{}\n", run.habit, s.day,
                           s.visit, s.level, s.orbs, s.held, s.zukanPercent, s.spirits, s.chapters, s.harvests,
                           s.rareHarvests, s.syntheses, s.seedsOut, s.orbsEarned, s.visitMinutes, s.visitHarvests,
                           s.visitRareHarvests, s.visitSyntheses, s.visitSpirits);
}

namespace {

// The median of the figures and their range, "4.5 (3.0-6.1)"; figures a run did not reach say so.
std::string spread(std::vector<std::optional<double>> values, const char* format, const std::string& never) {
    std::vector<double> got;
    for (const auto& v : values)
        if (v) got.push_back(*v);
    if (got.empty()) return never;
    std::sort(got.begin(), got.end());
    const double median = got.size() % 2 ? got[got.size() / 2] : (got[got.size() / 2 - 1] + got[got.size() / 2]) / 2;
    std::string out = fmt::format(fmt::runtime(format), median);
    if (values.size() > 1)
        out += fmt::format(" ({}-{})", fmt::format(fmt::runtime(format), got.front()), fmt::format(fmt::runtime(format), got.back()));
    if (got.size() < values.size()) out += fmt::format(", {} in {} of {} runs", never, values.size() - got.size(), values.size());
    return out;
}

template <class F>
std::vector<std::optional<double>> each(const std::vector<PacingRun>& runs, F&& f) {
    std::vector<std::optional<double>> out;
    for (const PacingRun& r : runs) out.push_back(f(r));
    return out;
}

}  // namespace

std::optional<double> mostSpiritsInOneVisitAfterDayOne(const PacingRun& run) {
    int most = 0;
    for (const PacingSample& s : run.samples)
        if (s.day >= 1) most = std::max(most, s.visitSpirits);
    return most;
}

std::optional<double> synthesesPerVisitFromDayTwo(const PacingRun& run) {
    int visits = 0, syntheses = 0;
    for (const PacingSample& s : run.samples)
        if (s.day >= 1) {
            ++visits;
            syntheses += s.visitSyntheses;
        }
    if (visits == 0) return std::nullopt;
    return double(syntheses) / visits;
}

void writePacingSummary(const PacingRun& run, std::ostream& out) { writePacingSummary(std::vector<PacingRun>{run}, out); }

void writePacingSummary(const std::vector<PacingRun>& runs, std::ostream& out) {
    if (runs.empty()) return;
    const PacingRun& first = runs.front();
    out << fmt::format("{} over {} days", first.habit, first.days);
    if (runs.size() > 1) out << fmt::format(", {} seeds (the median, and the lowest-highest)", runs.size());
    out << ":\n";
    out << "  minutes to the first synthesis: "
        << spread(each(runs, [](const PacingRun& r) { return r.minutesToFirstSynthesis; }), "{:.1f}", "none") << "\n";
    out << fmt::format("  days to the last spirit ({}): ", first.spiritsForSale)
        << spread(each(runs, [](const PacingRun& r) { return r.daysToLastSpirit; }), "{:.1f}",
                  fmt::format("not within {} days", first.days))
        << "\n";
    out << "  days to the first 4-star harvest: "
        << spread(each(runs, [](const PacingRun& r) { return r.daysToFirst4Star; }), "{:.1f}", "none") << "; 5-star: "
        << spread(each(runs, [](const PacingRun& r) { return r.daysToFirst5Star; }), "{:.1f}", "none") << "\n";
    out << "  syntheses per visit from the second day: "
        << spread(each(runs, synthesesPerVisitFromDayTwo), "{:.2f}", "no visits") << "\n";
    out << "  most spirits welcomed in one visit after the first day: "
        << spread(each(runs, mostSpiritsInOneVisitAfterDayOne), "{:.0f}", "none") << "\n";
    auto last = [](const PacingRun& r, auto f) -> std::optional<double> {
        if (r.samples.empty()) return std::nullopt;
        return f(r.samples.back());
    };
    out << "  harvests " << spread(each(runs, [&](const PacingRun& r) { return last(r, [](const PacingSample& s) { return double(s.harvests); }); }), "{:.0f}", "-")
        << ", of them 4 or 5 stars "
        << spread(each(runs, [&](const PacingRun& r) { return last(r, [](const PacingSample& s) { return s.harvests ? 100.0 * s.rareHarvests / s.harvests : 0.0; }); }), "{:.1f}%", "-")
        << "\n  syntheses "
        << spread(each(runs, [&](const PacingRun& r) { return last(r, [](const PacingSample& s) { return double(s.syntheses); }); }), "{:.0f}", "-")
        << ", orbs earned "
        << spread(each(runs, [&](const PacingRun& r) { return last(r, [](const PacingSample& s) { return double(s.orbsEarned); }); }), "{:.0f}", "-")
        << ", encyclopedia "
        << spread(each(runs, [&](const PacingRun& r) { return last(r, [](const PacingSample& s) { return s.zukanPercent; }); }), "{:.0f}%", "-")
        << "\n";
    // Every level from the first to the highest reached, pooled over the seeds; a level no visit began
    // at (passed within a visit) still shows its hours.
    size_t levels = 0;
    for (const PacingRun& r : runs) levels = std::max(levels, r.levels.size());
    out << "  level  hours played  visits  harvests: per hour played, per hour away, after a night, per later visit; 4-5 stars\n";
    for (size_t l = 1; l < levels; ++l) {
        LevelPace p;
        for (const PacingRun& r : runs)
            if (l < r.levels.size()) {
                const LevelPace& q = r.levels[l];
                p.hours += q.hours;
                p.playedHours += q.playedHours;
                p.visits += q.visits;
                p.harvests += q.harvests;
                p.rareHarvests += q.rareHarvests;
                p.firstVisits += q.firstVisits;
                p.firstVisitHarvests += q.firstVisitHarvests;
                p.laterVisits += q.laterVisits;
                p.laterVisitHarvests += q.laterVisitHarvests;
            }
        const double n = double(runs.size());
        out << fmt::format("    {:2} {:7.1f} {:6.2f} {:7.1f} {:17.2f} {:14.2f} {:13.2f} {:17.2f} {:8.1f}%\n", l, p.hours / n,
                           p.playedHours / n, p.visits / n, p.harvestsPerHourPlayed(), p.harvestsPerHourAway(),
                           p.harvestsAfterNight(), p.harvestsPerLaterVisit(),
                           p.harvests ? 100.0 * p.rareHarvests / p.harvests : 0.0);
    }
    for (const PacingRun& r : runs)
        for (const std::string& p : r.problems) out << fmt::format("  problem (seed {}): {}\n", r.seed, p);
}

}  // namespace hm
