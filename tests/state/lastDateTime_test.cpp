/*
 * Checks that one flexible date-time field can take its value from a constant, from a component
 * behind a parameter, or from the output slot of a calculator. The test writes a small scene file,
 * registers the classes it names and loads it, then reads the field of three objects that differ
 * only in their source. The three dates are different, so a value taken from the wrong source is
 * noticed.
 */
#include "state/lastDateTime.h"

#include <gtest/gtest.h>

#include "platform/load/SceneLoader.h"
#include "state/TempFolder.h"
#include "state/lastDateTimeVariable.h"
#include "support/TestEngine.h"

namespace hm {
namespace {

// A node that offers a date-time on its output slot.
class DateTimeSource : public Calculator {
    HM_CLASS(DateTimeSource)
public:
    OutputSlotlastDateTime out;
    DateTime at;
    template <class F> void fields(F& f) {
        f("out", out);
        f("at", at);
    }

protected:
    // Fills the slot when the node is calculated, so a reader of the slot gets the authored date
    // only after this has run.
    void onCalculate() override { out.set(lastDateTime(at)); }
};

// A behaviour-like holder of the authored flexible field.
class DateTimeUser : public Component {
    HM_CLASS(DateTimeUser)
public:
    FlexiblelastDateTime when;
    template <class F> void fields(F& f) { f("when", when); }
};

// The parameter goes through two steps: began names the object Values, and the value is then read
// from the lastDateTimeVariable on it.
TEST(lastDateTimeTest, FlexibleFieldReadsAConstantAVariableParameterOrASlot) {
    test::TempFolder dir;
    test::writeFile(dir / "graph.yaml",
                    "scene: graph\n"
                    "objects:\n"
                    "  - name: Values\n"
                    "    components:\n"
                    "      - class: lastDateTimeVariable\n"
                    "        fields: {value: {LastDateTime: \"2026-02-03T04:05:06.0000007Z\"}}\n"
                    "      - class: ParameterContainer\n"
                    "        fields:\n"
                    "          parameters:\n"
                    "            - {name: began, type: Component, value: /Values}\n"
                    "      - class: DateTimeSource\n"
                    "        fields: {at: \"2027-01-01T00:00:00Z\"}\n"
                    "  - name: FromConstant\n"
                    "    components:\n"
                    "      - class: DateTimeUser\n"
                    "        fields: {when: {type: Constant, value: {LastDateTime: \"2026-01-01T00:00:00Z\"}}}\n"
                    "  - name: FromParameter\n"
                    "    components:\n"
                    "      - class: DateTimeUser\n"
                    "        fields: {when: {type: Parameter, parameter: {container: /Values, name: began}}}\n"
                    "  - name: FromSlot\n"
                    "    components:\n"
                    "      - class: DateTimeUser\n"
                    "        fields: {when: {type: Slot, slot: /Values}}\n");
    // The scene file names classes as text, so the three test classes must be registered before
    // the loader uses the registry.
    ClassRegistry registry;
    registerPlatformClasses(registry);
    registry.add<lastDateTimeVariable>(ClassKind::Component);
    registry.add<DateTimeSource>(ClassKind::Calculator);
    registry.add<DateTimeUser>(ClassKind::Component);
    test::TestEngine t;
    t.engine.setSceneSource(SceneLoader(registry, dir.path().string()).source());
    Scene* scene = t.engine.loadScene("graph");
    // On a failed load the first log entry is shown as the reason.
    ASSERT_NE(scene, nullptr) << (t.logged.entries().empty() ? "" : t.logged.entries().front().text);
    auto when = [&](const char* path) { return scene->findByPath(path)->getComponent<DateTimeUser>()->when; };
    EXPECT_EQ(static_cast<lastDateTime>(when("/FromConstant")).LastDateTime, DateTime::fromCivil(2026, 1, 1));
    // The last argument is 7 ticks, matching the .0000007 in the file, so the seventh decimal must
    // survive the reading.
    EXPECT_EQ(when("/FromParameter").value().LastDateTime, DateTime::fromCivil(2026, 2, 3, 4, 5, 6, 7));
    EXPECT_EQ(when("/FromSlot").value().LastDateTime, DateTime::fromCivil(2027, 1, 1));
    // A field can also be built directly from a value in code, with no scene, and then behaves as
    // a constant.
    FlexiblelastDateTime fromConstant = lastDateTime(DateTime::fromTicks(5));
    EXPECT_EQ(fromConstant.value(), lastDateTime(DateTime::fromTicks(5)));
}

}  // namespace
}  // namespace hm
