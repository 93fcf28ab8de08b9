// Where a component finds the table registry when its scene file leaves `impoter` out: the system
// scene's importer, which every screen loads beside.
#pragma once
#include "platform/core/FieldVisitor.h"

namespace hm {

inline constexpr ReferenceDefault kImporterDefault{"system:/Importer"};

}  // namespace hm
