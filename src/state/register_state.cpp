/*
 * Enters the state folder's classes in the class registry it is handed, in one call, each as a
 * template argument and some with an explicit ClassKind. It keeps no state of its own.
 */
#include "platform/core/ClassRegistry.h"
#include "state/ResetProgress.h"
#include "state/CheckSaveData.h"
#include "state/FormatData.h"
#include "state/FormatDataFlow.h"
#include "state/GlobalParamRead.h"
#include "state/GlobalParamWrite.h"
#include "state/SaveMainTime.h"
#include "state/SaveMemory.h"
#include "state/SaveNotice.h"
#include "state/UserData.h"
#include "state/lastDateTimeVariable.h"

namespace hm {

void registerStateClasses(ClassRegistry& registry) {
    registry.add<ResetProgress>(ClassKind::StateBehaviour);
    registry.add<UserData>();
    // The kind is spelled out for this variable type, while UserData, FormatData and SaveNotice
    // leave it to the default of add.
    registry.add<lastDateTimeVariable>(ClassKind::Component);
    registry.add<FormatData>();
    registry.add<CheckSaveData>(ClassKind::StateBehaviour);
    registry.add<GlobalParamRead>(ClassKind::StateBehaviour);
    registry.add<GlobalParamWrite>(ClassKind::StateBehaviour);
    registry.add<SaveMemory>(ClassKind::StateBehaviour);
    registry.add<SaveMainTime>(ClassKind::StateBehaviour);
    registry.add<FormatDataFlow>(ClassKind::Command);
    registry.add<SaveNotice>();
}

}  // namespace hm
