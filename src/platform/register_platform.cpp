/*
 * Fills a class registry with the platform's own components, state behaviours and flowchart
 * commands. Everything happens in one function, which makes one add() call per class and keeps no
 * state of its own. The components and commands under src/services are not added here.
 */
#include "platform/ClassRegistry.h"
#include "platform/AdvertPlayer.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/EventSystem.h"
#include "platform/GridLayoutGroup.h"
#include "platform/Image.h"
#include "platform/JapaneseLineBreaker.h"
#include "platform/Label.h"
#include "platform/RichText.h"
#include "platform/ScrollRect.h"
#include "platform/Slider.h"
#include "platform/SpriteHologram.h"
#include "platform/SpriteRenderer.h"
#include "platform/SpriteStripAnimation.h"
#include "platform/ParameterContainer.h"
#include "platform/flow/Call.h"
#include "platform/flow/Dialogue.h"
#include "platform/flow/Flowchart.h"
#include "platform/flow/If.h"
#include "platform/flow/Say.h"
#include "platform/flow/SetParameterCommand.h"
#include "platform/flow/SetVariable.h"
#include "platform/flow/Wait.h"
#include "platform/fsm/AddParameter.h"
#include "platform/fsm/CompareParameterTransition.h"
#include "platform/fsm/MessageTransition.h"
#include "platform/fsm/SendMessage.h"
#include "platform/fsm/SetParameter.h"
#include "platform/fsm/StateMachine.h"
#include "platform/fsm/StripFinishedTransition.h"
#include "platform/fsm/TapTransition.h"
#include "platform/fsm/TimeTransition.h"

namespace hm {

// Each class is listed by hand, so a new platform class needs both its include above and a line
// here. The second argument gives the kind; a call without it takes the default of add().
void registerPlatformClasses(ClassRegistry& registry) {
    registry.add<ParameterContainer>();
    registry.add<GlobalParameterContainer>();
    registry.add<Camera>();
    registry.add<Button>();

    // The machine itself takes the default kind, while the behaviours that run inside its states
    // are marked StateBehaviour. A new transition or action for a state belongs in this group with
    // the same mark.
    registry.add<StateMachine>();
    registry.add<CompareParameterTransition>(ClassKind::StateBehaviour);
    registry.add<AddParameter>(ClassKind::StateBehaviour);
    registry.add<SetParameter>(ClassKind::StateBehaviour);
    registry.add<TapTransition>(ClassKind::StateBehaviour);
    registry.add<TimeTransition>(ClassKind::StateBehaviour);
    registry.add<MessageTransition>(ClassKind::StateBehaviour);
    registry.add<SendMessage>(ClassKind::StateBehaviour);
    registry.add<StripFinishedTransition>(ClassKind::StateBehaviour);

    // The same split as for the state machine: Flowchart and Dialogue take the default kind, and
    // the steps a flowchart runs are marked Command. If, Else and End are three separate classes,
    // so each needs its own line.
    registry.add<Flowchart>();
    registry.add<Dialogue>();
    registry.add<If>(ClassKind::Command);
    registry.add<Else>(ClassKind::Command);
    registry.add<End>(ClassKind::Command);
    registry.add<SetVariable>(ClassKind::Command);
    registry.add<SetParameterCommand>(ClassKind::Command);
    registry.add<Wait>(ClassKind::Command);
    registry.add<Call>(ClassKind::Command);
    registry.add<Say>(ClassKind::Command);

    // The sprite, text, layout and input classes need no kind of their own and are added with the
    // default one.
    registry.add<SpriteRenderer>();
    registry.add<SpriteHologram>();
    registry.add<SpriteStripAnimation>();
    registry.add<Image>();
    registry.add<Label>();
    registry.add<RichText>();
    registry.add<AdvertPlayer>();
    registry.add<Slider>();
    registry.add<Canvas>();
    registry.add<GridLayoutGroup>();
    registry.add<ScrollRect>();
    registry.add<EventSystem>();
    registry.add<JapaneseLineBreaker>();
}

}  // namespace hm
