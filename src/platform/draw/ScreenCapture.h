// Screen capture: the front end writes the next drawn frame to a PNG file.
#pragma once
#include <string>

namespace hm {

class ScreenCapture {
public:
    virtual ~ScreenCapture() = default;
    // Asks for the frame now being made; the file is written once the frame has been drawn.
    virtual void captureScreenshot(const std::string& path) = 0;
};

}  // namespace hm
