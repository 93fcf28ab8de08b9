// The creature stock list: one entry per creature held at least once over.
#pragma once
#include <string>

#include "collection/SuperClassDisplayList.h"
#include "data/ImporterDefault.h"
#include "data/SpritesList.h"
#include "platform/draw/Image.h"
#include "platform/params/ParameterContainer.h"
#include "platform/draw/RichText.h"

namespace hm {

class ScrollContentsCopy : public SuperClassDisplayList {
    HM_CLASS(ScrollContentsCopy)
public:
    int Maxcon = 0;
    // The held counts.
    Ref<hm::ParameterContainer> ParameterContainer;
    Ref<SpritesList> SpritesTentacleList;
    GameObjectRef impoter;
    // Holds the labels "Textname", "Textnamber", "Textrare", "Textcolor" and the image "Image" that
    // each entry is cloned with: normally the entry template itself.
    GameObjectRef ParentSceneObject;
    std::string keyword;
    int ContentsNumber = 0;
    int ContentsInt = 0;
    Ref<RichText> Textname;
    Ref<RichText> Textnamber;
    Ref<RichText> Textcolor;
    Ref<RichText> Textrate;
    Ref<Image> targetimage;

    template <class F> void fields(F& f) {
        baseFields(f);
        f("Maxcon", Maxcon, FieldKind::pastLastId("tentacles"), "ids 1 to Maxcon - 1 are listed");
        f("ParameterContainer", ParameterContainer, "the held counts");
        f("SpritesTentacleList", SpritesTentacleList, "the creature pictures, by id");
        f("impoter", impoter, kImporterDefault, "the object holding the table registry");
        f("ParentSceneObject", ParentSceneObject, "holds the labels and image each entry is cloned with");
        f("keyword", keyword, "the count name before the id (Item: Item12)");
        f("ContentsNumber", ContentsNumber, "working: the id being listed");
        f("ContentsInt", ContentsInt, "working: its count");
        f("Textname", Textname, "working: the name label");
        f("Textnamber", Textnamber, "working: the count label");
        f("Textcolor", Textcolor, "working: the colour label");
        f("Textrate", Textrate, "working: the rarity label");
        f("targetimage", targetimage, "working: the picture");
    }

    void onEnter() override;
};

}  // namespace hm
