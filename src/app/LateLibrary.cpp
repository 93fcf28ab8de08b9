/*
 * Wraps dlopen and dlsym: the first name that loads fills the handle that symbol lookups use, and
 * the loader's reason is read after a failure.
 */
#include "app/LateLibrary.h"

#include <dlfcn.h>

namespace hm {

bool LateLibrary::open(std::initializer_list<const char*> names, std::string& error) {
    if (handle_) return true;
    std::string tried;
    for (const char* name : names) {
        if ((handle_ = dlopen(name, RTLD_NOW | RTLD_LOCAL))) {
            name_ = name;
            return true;
        }
        const char* why = dlerror();
        tried += (tried.empty() ? "" : "; ") + std::string(why ? why : name);
    }
    error = "cannot load " + tried;
    return false;
}

void* LateLibrary::symbol(const char* name) const {
    // Clears an older error, so that lastError() tells of this lookup alone.
    dlerror();
    return handle_ ? dlsym(handle_, name) : nullptr;
}

std::string LateLibrary::lastError() {
    const char* why = dlerror();
    return why ? why : "not found";
}

}  // namespace hm
