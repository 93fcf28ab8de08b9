#include "app/frontend/SdlLibraries.h"

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "app/LateLibrary.h"

namespace hm {

namespace {

// What each pointer holds until the libraries are bound: loads them, then makes the call it stands for.
template <class F>
struct FirstCall;
template <class R, class... A>
struct FirstCall<R (*)(A...)> {
    template <R (**bound)(A...)>
    static R call(A... args) {
        std::string error;
        if (!loadSdlLibraries(error)) {
            std::fprintf(stderr, "hollowmere: %s\n", error.c_str());
            std::exit(1);
        }
        return (*bound)(args...);
    }
};

}  // namespace

#define HM_SDL_DEFINE(f) decltype(&::f) f = &FirstCall<decltype(&::f)>::call<&f>;
HM_SDL_FUNCTIONS(HM_SDL_DEFINE)
#undef HM_SDL_DEFINE

bool loadSdlLibraries(std::string& error) {
    static LateLibrary sdl, image, ttf;
    static bool bound = false;
    if (bound) return true;
    // A player on a machine without one is told which package brings it (Debian's names).
    auto need = [&](LateLibrary& library, std::initializer_list<const char*> names, const char* package) {
        if (library.open(names, error)) return true;
        error += std::string(": the window needs it (Debian package ") + package + ")";
        return false;
    };
    if (!need(sdl, {"libSDL2-2.0.so.0", "libSDL2.so"}, "libsdl2-2.0-0") ||
        !need(image, {"libSDL2_image-2.0.so.0", "libSDL2_image.so"}, "libsdl2-image-2.0-0") ||
        !need(ttf, {"libSDL2_ttf-2.0.so.0", "libSDL2_ttf.so"}, "libsdl2-ttf-2.0-0"))
        return false;
    // Each function from the library its prefix names.
    auto from = [&](const char* name) -> LateLibrary& {
        const std::string_view n(name);
        return n.starts_with("IMG_") ? image : n.starts_with("TTF_") ? ttf : sdl;
    };
    // Bound into copies first, so a library without one of them leaves every pointer loading as before.
#define HM_SDL_BIND(f) decltype(&::f) bound_##f = nullptr;
    HM_SDL_FUNCTIONS(HM_SDL_BIND)
#undef HM_SDL_BIND
#define HM_SDL_BIND(f) &&from(#f).bind(bound_##f, #f, error)
    if (!(true HM_SDL_FUNCTIONS(HM_SDL_BIND))) return false;
#undef HM_SDL_BIND
#define HM_SDL_BIND(f) f = bound_##f;
    HM_SDL_FUNCTIONS(HM_SDL_BIND)
#undef HM_SDL_BIND
    bound = true;
    return true;
}

}  // namespace hm
