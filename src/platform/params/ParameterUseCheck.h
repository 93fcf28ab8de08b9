// Holds every parameter a component names against the containers it names them on, once its scene
// file is read: a reference's {container, name} must be a declared parameter of a fitting type, and a
// container field tied to a list of names (ParameterNames.h) must declare each of them.
#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/LoadCheck.h"

namespace hm {

void checkParameterUses(Component& component, std::vector<LoadProblem>& problems);

struct ParameterReference;
enum class ParameterType;
// For a reference whose type another field of the class chooses (`type: Bool`): a declared parameter of
// another type is a problem at the reference's name. A missing one is reported by checkParameterUses.
void checkParameterType(const Component* owner, const std::string& field, const ParameterReference& reference,
                        ParameterType type, std::vector<LoadProblem>& problems);

}  // namespace hm
