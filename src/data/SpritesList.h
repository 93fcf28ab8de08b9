// One kind of picture (creatures, spirits, stories, map characters) by integer id.
#pragma once
#include "data/SerializedDictionary.h"
#include "platform/core/Component.h"
#include "platform/basics/Sprite.h"

namespace hm {

using StringAssetDictionary = SerializedDictionary<int, Sprite>;

class SpritesList : public Component {
    HM_CLASS(SpritesList)
public:
    StringAssetDictionary SpriteMap;

    template <class F> void fields(F& f) { f("SpriteMap", SpriteMap, "the picture for each id"); }

    // The map is rebuilt from its stored lists on load (and those from the map before storing), also
    // where a loader only calls the component's hooks.
    void onAfterDeserialize() override { SpriteMap.onAfterDeserialize(); }
    void onBeforeSerialize() override { SpriteMap.onBeforeSerialize(); }

    // The sprite for id, or an empty sprite when the map has none.
    Sprite Find(int id) const {
        Sprite sprite;
        if (!SpriteMap.TryGetValue(id, sprite)) return Sprite{};
        return sprite;
    }
};

}  // namespace hm
