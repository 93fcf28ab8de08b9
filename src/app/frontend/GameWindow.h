// The game in a window: boots the scenes on the real clock and runs frames at the display's pace until
// the window is closed.
#pragma once
#include <array>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "app/StartTrace.h"

#include "platform/basics/Math.h"

namespace hm {

struct WindowOptions {
    int width = 540, height = 960;
    // Scaled down, keeping its shape, to fit whole on the screen it opens on.
    bool fitToScreen = true;
    bool verbose = false;  // every log line on the terminal, not only warnings and errors
    // Pixels of the window that act as a phone's notch, corners and home bar: left, top, right, bottom.
    std::array<int, 4> safeInsets{0, 0, 0, 0};
    std::string scene = "main";         // the screen loaded after the system scene
    std::optional<std::string> language;        // --lang; none: the saved setting, else systemLanguage
    std::optional<std::string> systemLanguage;  // the locale's; none: the registry's own
    long long frames = 0;               // 0: until the window is closed
    std::optional<Vector2> tap;         // a scripted tap, window pixels
    long long tapFrame = 10;            // the frame after which it is made
    // Scripted taps on objects (a path, or tag:NAME), made in order through the window's event queue:
    // each at the middle of where its object is drawn, on the first frame from tapFrame, and from
    // kTapGap frames after the tap before, at which it is drawn and reachable there. "back" presses
    // Escape, as the keyboard or the system's back gesture does.
    std::vector<std::string> tapObjects;
    static constexpr long long kTapGap = 10;
    std::string screenshot;             // written from the last frame
    std::filesystem::path saveDir;      // empty: the default save folder
    StartTrace* trace = nullptr;        // --trace-start: the phases up to the first frame shown
    bool traceStates = false;           // --trace-states: each state entered and command run, to err
};

int runWindow(const WindowOptions& options, std::ostream& out, std::ostream& err);

}  // namespace hm
