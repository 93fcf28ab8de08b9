/*
 * Sets the picture found for an id on a named child's image, or an empty sprite when there is no
 * picture list.
 */
#include "collection/SetSpriteData.h"

#include "collection/ListEntries.h"
#include "platform/draw/Image.h"

namespace hm {

void SetSpriteData::onStateBegin() {
    const int id = flexibleInt.value();
    ItemImage = SpritesList ? SpritesList->Find(id) : hm::Sprite{};
    if (auto* img = ListEntries::partOf<Image>(ParentObject.get(), UIname)) img->sprite = ItemImage;
}

}  // namespace hm
