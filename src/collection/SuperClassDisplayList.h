// What the list commands share: the placeholder picture, the entry template, the content area and
// the entry made last.
#pragma once
#include "platform/core/GameObject.h"
#include "platform/basics/Sprite.h"
#include "platform/graphs/flow/Command.h"

namespace hm {

class SuperClassDisplayList : public Command {
public:
    hm::Sprite hatena;
    GameObjectRef TemplateContents;
    GameObjectRef ParentContents;
    GameObjectRef Contents;

    template <class F> void baseFields(F& f) {
        f("hatena", hatena, "the question-mark picture of a locked entry");
        f("TemplateContents", TemplateContents, "the entry cloned per id");
        f("ParentContents", ParentContents, "the list's content area; entries are its children");
        f("Contents", Contents, "working: the entry made last");
    }

    void DestroyContents();
    // Clones the template into the content area and keeps it in Contents (none without a template).
    void CreatCon();
};

}  // namespace hm
