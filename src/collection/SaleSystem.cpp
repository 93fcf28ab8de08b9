#include "collection/SaleSystem.h"
#include "state/StoryParameters.h"
#include "state/ObjectParameters.h"
#include "state/TentacleParameters.h"

#include "data/InfoOfStory.h"
#include "data/MasterDataImporter.h"
#include "platform/basics/SaturatedInt.h"

namespace hm {

int SaleSystem::intOf(const Ref<ParameterContainer>& container, std::string_view name) {
    int value = 0;
    if (ParameterContainer* c = container.get()) c->tryGetInt(name, value);
    return value;
}

void SaleSystem::onStateBegin() {
    const int price = intOf(objectParameterContainer, ObjectParameters::SpritPrice);
    const int orbs = intOf(objectParameterContainer, ObjectParameters::Reisyu);
    const int bought = intOf(StoryParameterContainer, StoryParameters::Shikigami);

    // A spirit beyond the last story has no price of its own (it would read 0, and every spirit after
    // it would be free): it is not for sale.
    const MasterDataImporter* registry = MasterDataImporter::From(impoter);
    const bool forSale = registry && registry->GetStorys(addSaturated(bought, 1));

    int sale = NotEnough;
    if (forSale && orbs >= price) {
        if (ParameterContainer* o = objectParameterContainer.get())
            o->setInt(ObjectParameters::Reisyu, subtractSaturated(orbs, price));
        if (ParameterContainer* t = tentacleParameterContainer.get())
            t->setInt(TentacleParameters::Sprit0, addSaturated(intOf(tentacleParameterContainer, TentacleParameters::Sprit0), 1));
        if (ParameterContainer* s = StoryParameterContainer.get()) s->setInt(StoryParameters::Shikigami, addSaturated(bought, 1));
        // The next spirit is priced by the story one above the number bought, as the main screen does.
        InfoOfStory next;
        next.ID = addSaturated(bought, 2);
        next.impoter = impoter;
        const int nextPrice = next.SpritPrice();
        if (ParameterContainer* o = objectParameterContainer.get()) o->setInt(ObjectParameters::SpritPrice, nextPrice);
        sale = Bought;
    }
    if (Flowchart* f = flowchart.get()) f->setInt("Sale", sale);
}

void SaleSystem::onStateLateUpdate() {
    // The graph leaves this state once the flowchart has answered; until then the shop keeps calling.
    if (Flowchart* f = flowchart.get()) f->sendMessage("Sale");
}

}  // namespace hm
