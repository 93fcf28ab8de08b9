// Chooses the picture for a seed's stage (seed, flower, or one of three animations) and stores it in "Image".
#pragma once
#include <string>

#include "data/STemplateDataBase.h"
#include "platform/GameObject.h"
#include "platform/ParameterContainer.h"
#include "platform/fsm/StateBehaviour.h"
#include "tree/SeedParameters.h"

namespace hm {

class SeedGetImage : public StateBehaviour {
    HM_CLASS(SeedGetImage)
public:
    Ref<hm::ParameterContainer> ParameterContainer;
    bool Seed = false;
    bool hana = false;
    bool GlowUpAnime = false;
    bool ChangeAnime = false;
    bool GetAnime = false;
    GameObjectRef impoter;

    template <class F> void fields(F& f) {
        f("ParameterContainer", ParameterContainer, SeedParameters::picture);
        f("Seed", Seed);
        f("hana", hana);
        f("GlowUpAnime", GlowUpAnime);
        f("ChangeAnime", ChangeAnime);
        f("GetAnime", GetAnime);
        f("impoter", impoter);
        f("sTemplateDataBase", sTemplateDataBase);
    }

    void onStateBegin() override;
    GameObject* chosen() const { return ImageTemplate.get(); }

private:
    Ref<STemplateDataBase> sTemplateDataBase;
    int ItemID = 0;
    std::string Type;
    GameObjectRef ImageTemplate;
};

}  // namespace hm
