// The parameter names a piece of code reads or writes on a container, kept in one list per container so
// that the content check and the scene loader can hold them against the container's declarations.
//
// A game folder declares a container's names once (`inline constexpr ParameterName WoodsLevel{...}` and
// a ParameterNames listing them) and the code uses those constants, never a bare string. A component
// ties a container field to the list it uses in its field list: f("objectParameterContainer",
// objectParameterContainer, ObjectParameters::names). A field that holds an object instead means the
// first ParameterContainer on it.
#pragma once
#include <span>
#include <string_view>

#include "platform/params/ParameterContainer.h"

namespace hm {

struct ParameterName {
    std::string_view name;
    ParameterType type;
    constexpr operator std::string_view() const { return name; }
};

struct ParameterNames {
    // Which container the names belong to, for messages ("the object container").
    std::string_view container;
    std::span<const ParameterName> names;
};

}  // namespace hm
