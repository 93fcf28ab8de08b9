// Places the children of its interface object in rows of cells, left to right from the top left, in
// child order. Lists that clone their entries into the object rely on it; it lays out after update,
// so entries made in a frame are in place when that frame is drawn.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/basics/Math.h"

namespace hm {

class GridLayoutGroup : public Component {
    HM_CLASS(GridLayoutGroup)
public:
    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    // Space left free at the top left corner.
    Vector2 padding{0, 0};
    // Cells per row; at least one.
    int columns = 1;

    template <class F> void fields(F& f) {
        f("cellSize", cellSize, "each child's size, in interface units");
        f("spacing", spacing, "the gap between cells");
        f("padding", padding, "the space kept inside the edges");
        f("columns", columns, "cells per row; at least one");
    }

    void lateUpdate() override { layout(); }

    void layout() {
        const int perRow = columns < 1 ? 1 : columns;
        int index = 0;
        for (auto& child : gameObject().children()) {
            // Entries on their way out leave their cell to the ones that replace them.
            if (child->pendingDestroy()) continue;
            Transform& t = child->transform();
            t.isRect = true;
            t.anchorMin = t.anchorMax = {0, 1};
            t.pivot = {0, 1};
            t.sizeDelta = cellSize;
            t.anchoredPosition = {padding.x + float(index % perRow) * (cellSize.x + spacing.x),
                                  -(padding.y + float(index / perRow) * (cellSize.y + spacing.y))};
            ++index;
        }
    }
};

}  // namespace hm
