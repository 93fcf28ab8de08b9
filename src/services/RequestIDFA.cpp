#include "services/RequestIDFA.h"

#include "platform/AdvertisingIdPermission.h"
#include "platform/Engine.h"

namespace hm {

void RequestIDFA::onEnter() {
    if (auto* permission = engine().service<AdvertisingIdPermission>()) permission->request();
    continueFlow();
}

}  // namespace hm
