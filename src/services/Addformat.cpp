/*
 * Looks up the advert service and initializes it with test mode off, or logs an error when there
 * is none; without settings it passes an empty identifier.
 */
#include "services/Addformat.h"

#include "platform/services/AdvertService.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/services/ServiceSettings.h"

namespace hm {

void Addformat::start() {
    auto* adverts = engine().service<AdvertService>();
    if (!adverts) {
        engine().log().error("Addformat on " + gameObject().path() + ": no advert service");
        return;
    }
    const auto* settings = engine().service<ServiceSettings>();
    adverts->initialize(settings ? settings->advertGameId : std::string(), false);
}

}  // namespace hm
