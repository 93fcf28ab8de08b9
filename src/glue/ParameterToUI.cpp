/*
 * Writes the label once per state entry, so later parameter changes wait for the next.
 */
#include "glue/ParameterToUI.h"

#include <string>

namespace hm {

void ParameterToUI::onStateBegin() {
    if (RichText* label = Text.get()) label->setText(std::to_string(intParameter.value()));
}

}  // namespace hm
