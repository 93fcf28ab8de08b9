/*
 * Turns the queued paths into screenshots, looking up the language in force only when something is
 * queued.
 */
#include "app/HeadlessCapture.h"

#include <utility>

#include "app/Language.h"
#include "app/frontend/Screenshot.h"

namespace hm {

void HeadlessCapture::flush(Engine& engine, SpriteAddressLoader& sprites) {
    if (asked_.empty()) return;
    const std::string language = applyLanguage(engine, std::nullopt);
    // The queue is emptied before the first write, so a path added meanwhile waits for the next
    // flush.
    for (const std::string& path : std::exchange(asked_, {})) writeScreenshot(engine, sprites, language, path);
}

}  // namespace hm
