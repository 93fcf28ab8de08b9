#include "services/ShereButton.h"

#include <filesystem>

#include "data/MasterDataImporter.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/basics/PersistentDataFolder.h"
#include "platform/draw/ScreenCapture.h"
#include "platform/services/ServiceSettings.h"
#include "platform/services/ShareSheet.h"

namespace hm {

void ShereButton::start() { gameObject().setActive(false); }

void ShereButton::onPointerClick() { StartScreenShot(); }

void ShereButton::StartScreenShot() {
    routines_.push_back(Screenshot());
    if (routines_.back().done()) routines_.pop_back();
}

void ShereButton::update() {
    // One step of every waiting share per frame; a share that has ended is dropped. A share started
    // during this walk takes its own first step at once and waits for the next frame.
    const size_t count = routines_.size();
    for (size_t i = 0; i < count && i < routines_.size(); ++i) routines_[i].resume();
    std::erase_if(routines_, [](const Routine& r) { return r.done(); });
}

Routine ShereButton::Screenshot() {
    const auto* settings = engine().service<ServiceSettings>();
    const std::string link = settings ? settings->storePageLink : std::string();
    const auto* folder = engine().service<PersistentDataFolder>();
    if (!folder || folder->path().empty()) {
        engine().log().error("ShereButton on " + gameObject().path() + ": no persistent data folder to capture into");
        co_return;
    }
    const std::string imagePath = folder->path().string() + "/" + kImageName;
    // The last share's picture must never go out with this one.
    std::error_code ec;
    std::filesystem::remove(imagePath, ec);
    if (auto* capture = engine().service<ScreenCapture>()) capture->captureScreenshot(imagePath);
    else engine().log().error("ShereButton on " + gameObject().path() + ": no screen capture");

    // The capture lands once the frame has been drawn; until then, look again every frame.
    while (!std::filesystem::exists(imagePath, ec)) co_await NextFrame{};

    const MasterDataImporter* registry = MasterDataImporter::From(impoter);
    const std::string text = registry ? registry->SystemText(shareTextID, kShareText) : kShareText;
    if (auto* sheet = engine().service<ShareSheet>()) sheet->share(text, link, imagePath);
    else engine().log().error("ShereButton on " + gameObject().path() + ": no share sheet");
}

}  // namespace hm
