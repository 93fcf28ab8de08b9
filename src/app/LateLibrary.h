// A shared library opened when it is first needed rather than with the program. The game links none of
// the libraries that only some runs use (SDL_mixer once the sound starts, cairo for the pacing plot):
// each brings libraries of its own, and loading them with the program would delay every window's start.
// Once open it stays loaded to the end of the run (its threads and callbacks may outlive any user).
#pragma once
#include <initializer_list>
#include <string>

namespace hm {

class LateLibrary {
public:
    // Opens the first of the names that loads; false, and `error` names them with the loader's reason, when
    // none does. True at once when already open.
    bool open(std::initializer_list<const char*> names, std::string& error);
    bool isOpen() const { return handle_ != nullptr; }
    // Points `function` at the library's symbol; false, and `error` names it, when the library lacks it.
    template <class F>
    bool bind(F& function, const char* symbol, std::string& error) {
        function = reinterpret_cast<F>(this->symbol(symbol));
        if (!function) error = std::string("no ") + symbol + " in " + name_ + " (" + lastError() + ")";
        return function != nullptr;
    }

private:
    void* symbol(const char* name) const;
    static std::string lastError();

    void* handle_ = nullptr;
    std::string name_;
};

}  // namespace hm

// For a file that calls a late library's functions by their own names. HM_LATE_FUNCTION(f) declares a
// pointer named f of f's type; inside the file's unnamed namespace it hides the library's own f from
// the code below it. `library.open(...) HM_LATE_BIND(f) HM_LATE_BIND(g)` then binds each in turn from a
// LateLibrary named `library`, with a std::string `error`, and stops at the first one missing.
#define HM_LATE_FUNCTION(f) decltype(&::f) f = nullptr;
#define HM_LATE_BIND(f) &&library.bind(f, #f, error)
