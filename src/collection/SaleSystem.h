// The spirit purchase: buys one spirit when the orbs reach its price, counts it and prices the next.
#pragma once
#include "data/ImporterDefault.h"
#include "platform/core/GameObject.h"
#include "platform/params/ParameterContainer.h"
#include "platform/core/Ref.h"
#include "platform/graphs/flow/Flowchart.h"
#include "platform/graphs/fsm/StateBehaviour.h"
#include "state/ObjectParameters.h"
#include "state/TentacleParameters.h"
#include "state/StoryParameters.h"

namespace hm {

// The purchase is settled once in onStateBegin, which also sets the Sale variable.
// onStateLateUpdate only repeats the message, so calling the flowchart many times does not buy
// again.
class SaleSystem : public StateBehaviour {
    HM_CLASS(SaleSystem)
public:
    Ref<ParameterContainer> objectParameterContainer;
    Ref<ParameterContainer> tentacleParameterContainer;
    Ref<ParameterContainer> StoryParameterContainer;
    // Also decides whether anything is for sale: with no registry, or no story for the next
    // spirit, nothing is bought.
    GameObjectRef impoter;
    Ref<Flowchart> flowchart;

    template <class F> void fields(F& f) {
        f("objectParameterContainer", objectParameterContainer, ObjectParameters::shop,
          "the object container: SpritPrice and Reisyu");
        f("tentacleParameterContainer", tentacleParameterContainer, TentacleParameters::shop,
          "the tentacle container: Sprit0, one more per spirit bought");
        f("StoryParameterContainer", StoryParameterContainer, StoryParameters::shop,
          "the story container: Shikigami, the spirits bought");
        f("impoter", impoter, kImporterDefault, "the object holding the table registry, for the next price");
        f("flowchart", flowchart, "receives Sale (1 bought, 2 too few orbs) as a variable and a message");
    }

    // "Sale" as the flowchart reads it.
    static constexpr int Bought = 1;
    // Also the answer when the next spirit is not for sale, however many orbs are held.
    static constexpr int NotEnough = 2;

    // With 3 spirits bought, story 4 must exist for the sale; afterwards the count is 4 and the
    // price stored is that of story 5.
    void onStateBegin() override;
    void onStateLateUpdate() override;

private:
    // Reads 0 when the container is missing.
    static int intOf(const Ref<ParameterContainer>& container, std::string_view name);
};

}  // namespace hm
