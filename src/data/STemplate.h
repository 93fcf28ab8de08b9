// One family's set of template objects: seed picture, flower picture and three animations.
#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"

namespace hm {

class STemplate : public Component {
    HM_CLASS(STemplate)
public:
    template <class F> void fields(F& f) {
        f("typeName", typeName);
        f("seedTemplate", seedTemplate);
        f("hanaTemplate", hanaTemplate);
        f("glowUpAnime", glowUpAnime);
        f("changeAnime", changeAnime);
        f("getAnime", getAnime);
    }

    const std::string& GetTypeName() const { return typeName; }
    GameObject* GetSeedTemplate() const { return seedTemplate.get(); }
    GameObject* GetHanaTemplate() const { return hanaTemplate.get(); }
    GameObject* GetGlowupAnime() const { return glowUpAnime.get(); }
    GameObject* GetChangeAnime() const { return changeAnime.get(); }
    GameObject* GetGetAnime() const { return getAnime.get(); }

private:
    std::string typeName;
    GameObjectRef seedTemplate;
    GameObjectRef hanaTemplate;
    GameObjectRef glowUpAnime;
    GameObjectRef changeAnime;
    GameObjectRef getAnime;
};

}  // namespace hm
