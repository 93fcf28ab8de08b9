/*
 * On state entry, calls SetWoodUI on the tree's WoodImage if both exist.
 */
#include "tree/WoodUIRefresh.h"

#include "tree/WoodImage.h"

namespace hm {

void WoodUIRefresh::onStateBegin() {
    if (GameObject* tree = woods.get())
        if (auto* image = tree->getComponent<WoodImage>()) image->SetWoodUI();
}

}  // namespace hm
