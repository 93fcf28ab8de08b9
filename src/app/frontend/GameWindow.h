// The game in a window: boots the scenes on the real clock and runs frames at the display's pace until
// the window is closed.
#pragma once
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

#include "platform/Math.h"

namespace hm {

struct WindowOptions {
    int width = 540, height = 960;
    std::string scene = "main";         // the screen loaded after the system scene
    std::optional<std::string> language;
    long long frames = 0;               // 0: until the window is closed
    std::optional<Vector2> tap;         // a scripted tap, window pixels
    long long tapFrame = 10;            // the frame after which it is made
    std::string screenshot;             // written from the last frame
    std::filesystem::path saveDir;      // empty: the default save folder
};

int runWindow(const WindowOptions& options, std::ostream& out, std::ostream& err);

}  // namespace hm
