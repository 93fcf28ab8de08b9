// The creature stock list: one entry per creature held at least once over.
#pragma once
#include <string>

#include "collection/SuperClassDisplayList.h"
#include "data/SpritesList.h"
#include "platform/Image.h"
#include "platform/ParameterContainer.h"
#include "platform/RichText.h"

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
        f("Maxcon", Maxcon);
        f("ParameterContainer", ParameterContainer);
        f("SpritesTentacleList", SpritesTentacleList);
        f("impoter", impoter);
        f("ParentSceneObject", ParentSceneObject);
        f("keyword", keyword);
        f("ContentsNumber", ContentsNumber);
        f("ContentsInt", ContentsInt);
        f("Textname", Textname);
        f("Textnamber", Textnamber);
        f("Textcolor", Textcolor);
        f("Textrate", Textrate);
        f("targetimage", targetimage);
    }

    void onEnter() override;
};

}  // namespace hm
