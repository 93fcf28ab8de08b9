/*
 * Describes registered component classes as text, one line a field, and compares that text with
 * what is expected. A small made-up class, Creature, has a field for each form the first test
 * covers: numbers, an enum, records, lists, a reference and two fields given a FieldKind. The
 * other tests fill a registry through registerGameClasses and look at the game's real classes. In
 * each test a class goes from ClassRegistry::find through describeClass, which gives a tree of
 * FieldDescription. That tree is either printed by classReferenceText or walked directly.
 */
#include "platform/core/ClassReference.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameClasses.h"
#include "platform/core/Ref.h"
#include "platform/graphs/fsm/StateLink.h"

namespace hm {
namespace {

enum class Mood { calm, wild };
// The names stand in the order of the enumerators, so Mood::wild, value 1, prints as names[1]. The
// array is static because the span returned only points at it and would dangle if the array ended
// with the call.
std::span<const char* const> hmEnumNames(Mood) {
    static const char* const names[] = {"calm", "wild"};
    return names;
}

struct Leg {
    int length = 3;
    std::string name;
    template <class F> void fields(F& f) {
        f("length", length, "how long it reaches");
        f("name", name);
    }
};

class Creature : public Component {
    HM_CLASS(Creature)
public:
    int count = 2;
    float speed = 1.5f;
    Mood mood = Mood::wild;
    // Two elements, yet the text lists length and name once: a list of records shows its count as
    // the default, "[2 items]", and then the fields of one record.
    std::vector<Leg> legs{Leg{}, Leg{}};
    // Left empty on purpose: the kind must still read "list of int" when there is no element to
    // look at.
    std::vector<int> marks;
    Ref<GameObject> home;
    StateLink next;
    bool hidden = false;
    std::string call;
    std::vector<int> pages;
    // The order of these calls is the order of the lines in the text. What follows the member is a
    // meaning, a FieldKind and then a meaning, or nothing, as for hidden, whose line then ends
    // after its default.
    template <class F> void fields(F& f) {
        f("count", count, "how many there are");
        f("speed", speed, "units a second");
        f("mood", mood, "its temper");
        f("legs", legs, "one record a leg");
        f("marks", marks, "plain numbers");
        f("home", home, "where it lives");
        f("next", next, "where it goes");
        f("hidden", hidden);
        f("call", call, FieldKind::sound(), "what it says");
        f("pages", pages, FieldKind::text("tutorial"), "what it reads");
    }
};

TEST(ClassReference, ListsEachFieldWithItsKindDefaultAndMeaning) {
    ClassRegistry registry;
    registry.add<Creature>(ClassKind::StateBehaviour);
    EXPECT_EQ(classReferenceText(describeClass(*registry.find("Creature"))),
              "Creature (state behaviour)\n"
              "  count: int = 2 -- how many there are\n"
              "  speed: float = 1.5 -- units a second\n"
              "  mood: one of calm, wild = wild -- its temper\n"
              "  legs: list of record = [2 items] -- one record a leg\n"
              "    length: int = 3 -- how long it reaches\n"
              "    name: string = \"\"\n"
              "  marks: list of int = [] -- plain numbers\n"
              "  home: reference to GameObject = null -- where it lives\n"
              "  next: record -- where it goes\n"
              "    to: string = \"\" -- the state's name, or <previous> for the state before\n"
              "  hidden: bool = false\n"
              "  call: string, a sound of content/sound = \"\" -- what it says\n"
              "  pages: list of int, a text id of tutorial = [] -- what it reads\n");
}

// What a field names shows beside its type in the game's own classes too.
TEST(ClassReference, NamesTheKindOfAFieldThatNamesSomething) {
    ClassRegistry registry;
    registerGameClasses(registry);
    // The spaces at the front of a line are part of the match: two for a field of the class
    // itself, four for one inside a record, such as address. The meaning is left off, since the
    // line is looked for as a substring and may go on after it.
    const struct {
        const char* cls;
        const char* line;
    } cases[] = {
        {"PlaySound", "  effect: string, a sound of content/sound = \"\""},
        {"SpriteRenderer", "    address: string, a picture under content/art = \"\""},
        {"ShowMessageToast", "  textID: int, a text id of UI = 0"},
        {"ShowMessageToast", "  impoter: reference to GameObject = system:/Importer"},
        {"SendFlowMessage", "  message: string, a message some graph waits for = \"\""},
        {"FlowSceneLoad", "  SceneName: string, a scene name = \"\""},
        {"ParameterContainer", "    numbered: int, a count of the table the numbered names mirror = 0"},
    };
    for (const auto& c : cases) {
        const std::string text = classReferenceText(describeClass(*registry.find(c.cls)));
        EXPECT_NE(text.find(c.line), std::string::npos) << c.cls << ":\n" << text;
    }
}

// Every field a scene can set, the engine's and the game's, records within records included, says what
// it is for. A class or field added without its line shows here by name: give it a third argument,
// f("name", member, "what it means").
TEST(ClassReference, EveryRegisteredClassHasAMeaningForEveryField) {
    ClassRegistry registry;
    registerGameClasses(registry);
    std::string missing;
    // A std::function rather than auto, because the lambda calls itself through the captured name.
    // The path grows on the way down: Creature, were it registered here, would be reported as
    // "Creature.legs.name" and "Creature.hidden".
    std::function<void(const std::string&, const std::vector<FieldDescription>&)> walk =
        [&](const std::string& at, const std::vector<FieldDescription>& fields) {
            for (const FieldDescription& f : fields) {
                if (f.meaning.empty()) missing += at + "." + f.name + "\n";
                walk(at + "." + f.name, f.fields);
            }
        };
    for (const std::string& name : registry.names()) walk(name, describeClass(*registry.find(name)).fields);
    // Gaps are gathered over the whole registry first, so one failing run prints the full list
    // instead of stopping at the first field.
    EXPECT_EQ(missing, "") << "fields without a meaning line";
}

}  // namespace
}  // namespace hm
