#include "glue/ConttrolTextDataBase.h"

#include "platform/core/GameObject.h"

namespace hm {

void ConttrolTextDataBase::start() {
    GameObject* parent = ParentObject.value();
    const std::string childName = ChildName.value();
    const int textID = TextID.value();
    GameObject* child = parent ? parent->findChild(childName) : nullptr;
    TextSetFromDataBase = child ? child->getComponent<hm::TextSetFromDataBase>() : nullptr;
    auto* binding = TextSetFromDataBase.get();
    // An authored child that is not there leaves every label as it was.
    if (!binding) return;
    binding->textID = textID;
    binding->TextReload();
}

}  // namespace hm
