#include "services/RequestIDFA.h"

#include "platform/services/AdvertService.h"
#include "platform/services/AdvertisingIdPermission.h"
#include "platform/core/Engine.h"

namespace hm {

void RequestIDFA::onEnter() {
    if (auto* permission = engine().service<AdvertisingIdPermission>()) {
        // The engine outlives the services it is given; the command may be gone when the answer comes.
        Engine* e = &engine();
        permission->request([e](AdvertisingIdAnswer answer) {
            e->log().info("advertising identifier: " + advertisingIdAnswerName(answer));
            if (auto* adverts = e->service<AdvertService>()) adverts->useAdvertisingId(answer == AdvertisingIdAnswer::Allowed);
        });
    }
    continueFlow();
}

}  // namespace hm
