// Sets up the main screen from saved progress: story id, next spirit's price, map characters and objects,
// the memory button and the angel's display.
#pragma once
#include "data/ImporterDefault.h"
#include "data/SpritesList.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/params/ParameterContainer.h"
#include "platform/basics/Sprite.h"
#include "state/ObjectParameters.h"
#include "state/StoryParameters.h"

namespace hm {

// Holds the references and parameter containers that the main screen's setup works on, with one
// setter for each part of the screen. MapChara picks the character shown, while MapObject switches
// several objects whose ranges overlap. The private objectInt and storyInt are const lookups by
// name, returning a number from a container.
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
        // Sin and MapChara exclude each other: 1 belongs to Sin, 2 and up to MapChara, and 0 to
        // neither.
        f("Sin", Sin, "switched on when MapChara is 1");
        f("MapChara", MapChara, "the map character; switched on with its picture when MapChara is 2 or more");
        // The MapObject ranges overlap on purpose of the stage: 4 has Cage, Hand, Engel and Doshi
        // on together, while 5 leaves Cage and Doshi and adds EngelSytem.
        f("Hand", Hand, "the hand from the water; on when MapObject is 2 to 4");
        f("Engel", Engel, "the angel; on when MapObject is 3 or 4");
        f("EngelSytem", EngelSytem, "the angel's strength display; on when MapObject is 5");
        f("Doshi", Doshi, "on when MapObject is 4 to 6");
        f("Cage", Cage, "the cage; on when MapObject is 1 or more");
        f("engelInspector", engelInspector, "holds the angel's hit-point slider and labels (engelHP, HPmantan, HP)");
        f("Memory", Memory, "the memory button; on once StorySave is above 3");
        f("SpritesList", SpritesList, "the map-character pictures, by MapChara");
        f("objectParameterContainer", objectParameterContainer, ObjectParameters::map,
          "the object container: MapChara, MapObject, engelHP, SpritPrice");
        f("StoryParameterContainer", StoryParameterContainer, StoryParameters::map,
          "the story container: StorySave, StoryID, Shikigami");
        f("impoter", impoter, kImporterDefault, "the object holding the table registry, for the next spirit's price");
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
    // The type needs its hm:: prefix because the member has the same name and hides it inside the
    // class.
    Ref<hm::SpritesList> SpritesList;
};

}  // namespace hm
