// Enters a harvest at the front of the harvest log, which keeps the 60 newest.
#pragma once
#include "platform/params/ParameterReference.h"
#include "platform/graphs/fsm/StateBehaviour.h"

namespace hm {

class SaveMemory : public StateBehaviour {
    HM_CLASS(SaveMemory)
public:
    FlexibleInt FlexItemID;
    FlexibleInt FlexgoseiID;

    template <class F> void fields(F& f) {
        f("FlexItemID", FlexItemID, "the creature obtained");
        f("FlexgoseiID", FlexgoseiID, "the creature fed to its seed (0 for none)");
    }

    void onStateBegin() override;

    static constexpr size_t kLogLength = 60;

private:
    int shokuID = 0;
    int goseiID = 0;
};

}  // namespace hm
