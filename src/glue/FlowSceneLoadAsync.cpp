/*
 * Requests up to two background loads, single first, and continues without waiting for either.
 */
#include "glue/FlowSceneLoadAsync.h"

#include "platform/Engine.h"

namespace hm {

void FlowSceneLoadAsync::onEnter() {
    if (Single) engine().loadSceneAsync(SceneName, LoadSceneMode::Single);
    if (Add) engine().loadSceneAsync(SceneName, LoadSceneMode::Additive);
    continueFlow();
}

}  // namespace hm
