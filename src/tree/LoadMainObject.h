// Sets up the main screen from saved progress: story id, next spirit's price, map characters and objects,
// the memory button and the angel's display.
#pragma once
#include "data/SpritesList.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/ParameterContainer.h"
#include "platform/Sprite.h"
#include "state/ObjectParameters.h"
#include "state/StoryParameters.h"

namespace hm {

class LoadMainObject : public Component {
    HM_CLASS(LoadMainObject)
public:
    GameObjectRef Sin;
    GameObjectRef MapChara;
    GameObjectRef Hand;
    GameObjectRef Engel;
    GameObjectRef EngelSytem;
    GameObjectRef Doshi;
    GameObjectRef Cage;
    GameObjectRef engelInspector;
    GameObjectRef Memory;
    Ref<ParameterContainer> objectParameterContainer;
    Ref<ParameterContainer> StoryParameterContainer;
    GameObjectRef impoter;

    template <class F> void fields(F& f) {
        f("Sin", Sin);
        f("MapChara", MapChara);
        f("Hand", Hand);
        f("Engel", Engel);
        f("EngelSytem", EngelSytem);
        f("Doshi", Doshi);
        f("Cage", Cage);
        f("engelInspector", engelInspector);
        f("Memory", Memory);
        f("SpritesList", SpritesList);
        f("objectParameterContainer", objectParameterContainer, ObjectParameters::map);
        f("StoryParameterContainer", StoryParameterContainer, StoryParameters::map);
        f("impoter", impoter);
    }

    void start() override;

    void SetStorySave();
    void SetSpritPrice();
    void SetMapChara();
    void SetMapObject();
    void SetMemoryButton();
    int ChoiseSpritPrice();
    Sprite ChoiseMapCharaSprite();
    void SetEngelSytem();

private:
    int objectInt(std::string_view name) const;
    int storyInt(std::string_view name) const;
    Ref<hm::SpritesList> SpritesList;
};

}  // namespace hm
