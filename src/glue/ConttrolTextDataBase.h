// A state behaviour that points a label's binding (a child of ParentObject named ChildName) at another
// text id and shows that text at once; once, the first time its state runs.
#pragma once
#include "glue/TextSetFromDataBase.h"
#include "platform/params/ParameterReference.h"
#include "platform/graphs/fsm/StateBehaviour.h"

namespace hm {

class ConttrolTextDataBase : public StateBehaviour {
    HM_CLASS(ConttrolTextDataBase)
public:
    FlexibleGameObject ParentObject;
    FlexibleString ChildName;
    FlexibleInt TextID;
    template <class F> void fields(F& f) {
        f("ParentObject", ParentObject, "the object under which the label is found");
        f("ChildName", ChildName, "the label's object, a child of ParentObject");
        f("TextID", TextID, FieldKind::text("UI"), "the text id the label switches to, shown at once");
    }

    ConttrolTextDataBase() = default;
    ConttrolTextDataBase(const ConttrolTextDataBase& o)
        : StateBehaviour(o), ParentObject(o.ParentObject), ChildName(o.ChildName), TextID(o.TextID) {}

    void start() override;
    hm::TextSetFromDataBase* binding() const { return TextSetFromDataBase.get(); }

private:
    Ref<hm::TextSetFromDataBase> TextSetFromDataBase;
};

}  // namespace hm
