// One family's set of template objects: seed picture, flower picture and three animations.
#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace hm {

// Ties a family code to the objects that stand for that family, so other code can ask for a
// picture or animation without knowing the scene's object names. The members are private: fields
// offers them by name to a visitor, and the getters are the way to read them. The object getters
// return whatever their reference resolves to at that moment, so test the pointer for null before
// use.
class STemplate : public Component {
    HM_CLASS(STemplate)
public:
    template <class F> void fields(F& f) {
        f("typeName", typeName, "the family code this set belongs to (mushi, kusa, uroko, niku, umi, aku)");
        f("seedTemplate", seedTemplate, "the picture of a seed of this family");
        f("hanaTemplate", hanaTemplate, "the flower picture of this family");
        f("glowUpAnime", glowUpAnime, "the grow-up animation");
        f("changeAnime", changeAnime, "the change animation");
        f("getAnime", getAnime, "the get animation");
    }

    // A reference to the member itself, good only while this component exists; copy the text to
    // keep it longer.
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
