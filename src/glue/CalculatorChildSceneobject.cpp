#include "glue/CalculatorChildSceneobject.h"

namespace hm {

void CalculatorChildSceneobject::onCalculate() {
    GameObject* parent = ParentObject.value();
    const std::string name = ChildName.value();
    // A direct child only: a name with slashes is a name, not a path.
    GameObject* found = nullptr;
    if (parent)
        for (auto& child : parent->children())
            if (!child->destroyed() && !child->pendingDestroy() && child->name() == name) {
                found = child.get();
                break;
            }
    OutputSlotSceneObject.set(Ref<GameObject>(found));
}

}  // namespace hm
