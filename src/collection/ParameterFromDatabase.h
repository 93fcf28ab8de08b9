// Writes the spirit id that belongs to a story chapter.
#pragma once
#include "data/ImporterDefault.h"
#include "platform/core/GameObject.h"
#include "platform/params/ParameterReference.h"
#include "platform/graphs/fsm/StateBehaviour.h"

namespace hm {

class ParameterFromDatabase : public StateBehaviour {
    HM_CLASS(ParameterFromDatabase)
public:
    // Both ids live in the graph's parameters; this class keeps no copy of either.
    IntParameterReference inParameter;
    IntParameterReference outParameter;
    GameObjectRef impoter;

    template <class F> void fields(F& f) {
        f("inParameter", inParameter, "the story id");
        f("outParameter", outParameter, "receives the story's spirit id");
        f("impoter", impoter, kImporterDefault, "the object holding the table registry");
    }

    // Runs once per entry into the state; a later change of inParameter is not followed until the
    // state begins again.
    void onStateBegin() override;
};

}  // namespace hm
