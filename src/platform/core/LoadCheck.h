// A component that can tell, once its scene file is read, whether its authored values fit together
// (a state link that names a state its machine has). The scene loader and the content check ask it.
#pragma once
#include <string>
#include <vector>

namespace hm {

class Component;

struct LoadProblem {
    // The component whose field is wrong, and the field's path in it ("states[1].name", "nextState").
    const Component* component = nullptr;
    std::string field;
    std::string message;
};

class LoadCheck {
public:
    virtual ~LoadCheck() = default;
    // Called once every reference of the file is resolved; adds what does not fit.
    virtual void checkLoaded(std::vector<LoadProblem>& problems) const = 0;
};

}  // namespace hm
