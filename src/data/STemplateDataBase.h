// The family template sets, one STemplate per family code.
#pragma once
#include <vector>

#include "data/STemplate.h"

namespace hm {

class STemplateDataBase : public Component {
    HM_CLASS(STemplateDataBase)
public:
    std::vector<Ref<STemplate>> sTemplateLists;

    template <class F> void fields(F& f) {
        f("sTemplateLists", sTemplateLists, "one template set per family code; the first with a code answers");
    }

    std::vector<Ref<STemplate>>& GetSTemplates() { return sTemplateLists; }
};

}  // namespace hm
