#include "app/LateLibrary.h"

namespace hm {

bool LateLibrary::open(std::initializer_list<const char*> names, std::string& error) {
    if (handle_) return true;
    std::string tried;
    for (const char* name : names) {
        if ((handle_ = SDL_LoadObject(name))) {
            name_ = name;
            return true;
        }
        tried += (tried.empty() ? "" : "; ") + std::string(name) + ": " + SDL_GetError();
    }
    error = "cannot load " + tried;
    return false;
}

}  // namespace hm
