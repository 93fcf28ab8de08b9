// Screen capture for a run without a window: the captures asked for during a frame are drawn offscreen,
// by the window's own renderer, once the frame is over.
#pragma once
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/draw/ScreenCapture.h"
#include "platform/draw/SpriteAddressLoader.h"

namespace hm {

class HeadlessCapture final : public ScreenCapture {
public:
    void captureScreenshot(const std::string& path) override { asked_.push_back(path); }
    // Writes every capture asked for since the last call from what the last frame left.
    void flush(Engine& engine, SpriteAddressLoader& sprites);

private:
    std::vector<std::string> asked_;
};

}  // namespace hm
