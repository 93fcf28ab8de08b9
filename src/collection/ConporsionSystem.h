// Synthesis: feeding a creature to a growing seed turns it into a creature of a combined family.
#pragma once
#include <string>

#include "data/ImporterDefault.h"
#include "platform/core/GameObject.h"
#include "platform/params/ParameterReference.h"
#include "platform/graphs/fsm/StateBehaviour.h"

namespace hm {

class ConporsionSystem : public StateBehaviour {
    HM_CLASS(ConporsionSystem)
public:
    IntParameterReference ItemParameter;
    GameObjectParameterReference Target;
    GameObjectRef impoter;
    FlexibleInt flexibleInt;   // the tree's rarity value
    FlexibleInt flexibleInt2;  // the tree's level

    template <class F> void fields(F& f) {
        f("ItemParameter", ItemParameter, "the id of the creature being fed");
        f("Target", Target, "the parameter holding the seed being fed");
        f("impoter", impoter, kImporterDefault, "the object holding the table registry, for the creatures' families and colours");
        f("flexibleInt", flexibleInt, "the tree's rarity value (WoodRare), read at awake");
        f("flexibleInt2", flexibleInt2, "the tree's level (WoodsLevel), read at awake");
    }

    void onStateAwake() override;
    void onStateBegin() override;

    // The result family, colour and id of the pair read by the run; called in this order.
    std::string Type();
    std::string Color();
    int Result();

    // The family a seed of `seed` becomes when fed a creature of `fed`; empty when the pair does not
    // combine (only two different basic families do). The feeding list offers only such pairs.
    static std::string ResultFamily(const std::string& seed, const std::string& fed);

    int lastResult() const { return result; }
    const std::string& lastResultType() const { return resultType; }
    const std::string& lastResultColor() const { return resultColor; }

private:
    int result = 0;
    std::string resultType;
    std::string resultColor;
    int SeedID = 0;
    std::string SeedType;
    std::string SeedColor;
    int ItemID = 0;
    std::string ItemType;
    std::string ItemColor;
    int WoodsRare = 0;
    int WoodLevel = 0;
    std::string sType;
    std::string sColor;
    int sResult = 0;
};

}  // namespace hm
