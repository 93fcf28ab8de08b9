// Offscreen pictures of a frame, drawn by the same renderer as the window.
#pragma once
#include <string>

#include "platform/core/Engine.h"
#include "platform/draw/SpriteAddressLoader.h"

namespace hm {

// Draws what the engine's last frame left into a picture of the engine's screen size and writes it as
// PNG. False, with the reason in the log, when it cannot.
bool writeScreenshot(Engine& engine, SpriteAddressLoader& sprites, const std::string& language, const std::string& path);

// Lays out what the engine's last frame left with the same fonts and writes the draw list as JSON (see
// DrawListJson.h), for the browser front end. False, with the reason in the log, when it cannot.
bool writeDrawList(Engine& engine, SpriteAddressLoader& sprites, const std::string& language, const std::string& path);

}  // namespace hm
