// Sets one boolean on every active object of a tag (all seeds at once, say).
#pragma once
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/graphs/fsm/StateBehaviour.h"

namespace hm {

class SeedAutoGlow : public StateBehaviour {
    HM_CLASS(SeedAutoGlow)
public:
    std::string ParameterName;
    bool Switch = false;
    std::string Tag;

    template <class F> void fields(F& f) {
        f("ParameterName", ParameterName, "the boolean parameter set on every tagged object");
        f("Switch", Switch, "the value it is set to");
        f("Tag", Tag, "the tag of the objects (each with a parameter container)");
    }

    void onStateBegin() override;

private:
    std::vector<GameObjectRef> seeds;
};

}  // namespace hm
