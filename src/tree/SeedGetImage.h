// Chooses the picture for a seed's stage (seed, flower, or one of three animations) and stores it in "Image".
#pragma once
#include <string>

#include "data/ImporterDefault.h"
#include "data/STemplateDataBase.h"
#include "platform/core/GameObject.h"
#include "platform/params/ParameterContainer.h"
#include "platform/graphs/fsm/StateBehaviour.h"
#include "state/SeedParameters.h"

namespace hm {

// Holds the stage flags and data sources for one picture choice, made anew each time the state
// begins. The seed's ID leads through the table registry to a family, and the family through the
// picture database to a template.
class SeedGetImage : public StateBehaviour {
    HM_CLASS(SeedGetImage)
public:
    // Written with hm:: because the member shares its type's name.
    Ref<hm::ParameterContainer> ParameterContainer;
    // The flags are independent, not exclusive: with Seed and GetAnime both set, GetAnime decides.
    bool Seed = false;
    bool hana = false;
    bool GlowUpAnime = false;
    bool ChangeAnime = false;
    bool GetAnime = false;
    GameObjectRef impoter;

    template <class F> void fields(F& f) {
        f("ParameterContainer", ParameterContainer, SeedParameters::picture,
          "the seed's container: ItemID read, Image written");
        f("Seed", Seed, "choose the seed picture");
        f("hana", hana, "choose the flower picture");
        f("GlowUpAnime", GlowUpAnime, "choose the grow-up animation");
        f("ChangeAnime", ChangeAnime, "choose the change animation");
        f("GetAnime", GetAnime, "choose the get animation; the last flag set wins");
        f("impoter", impoter, kImporterDefault, "the object holding the table registry, for the seed's family");
        f("sTemplateDataBase", sTemplateDataBase, "the pictures of each family");
    }

    void onStateBegin() override;
    // Null until a choice has been made; the template itself, not a clone, so changes to it reach
    // later users.
    GameObject* chosen() const { return ImageTemplate.get(); }

private:
    Ref<STemplateDataBase> sTemplateDataBase;
    int ItemID = 0;
    std::string Type;
    // Kept between runs of the state, since a run with no flag set stores it again.
    GameObjectRef ImageTemplate;
};

}  // namespace hm
