/*
 * Fills a ClassRegistry with the platform's classes, so that code holding the registry, such as
 * SceneLoader, can make them without including their headers. It is one straight run of add calls,
 * one for each class, with no state of its own. A call without an argument takes add's default
 * kind, while state machine behaviours and flowchart commands name theirs.
 */
#include "platform/core/ClassRegistry.h"
#include "platform/services/AdvertPlayer.h"
#include "platform/input/Button.h"
#include "platform/draw/Camera.h"
#include "platform/draw/Canvas.h"
#include "platform/input/EventSystem.h"
#include "platform/draw/GridLayoutGroup.h"
#include "platform/draw/Image.h"
#include "platform/draw/JapaneseLineBreaker.h"
#include "platform/draw/Label.h"
#include "platform/draw/RichText.h"
#include "platform/input/ScrollRect.h"
#include "platform/input/Slider.h"
#include "platform/draw/SpriteHologram.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/draw/SpriteStripAnimation.h"
#include "platform/params/ParameterContainer.h"
#include "platform/graphs/flow/Call.h"
#include "platform/graphs/flow/Dialogue.h"
#include "platform/graphs/flow/Flowchart.h"
#include "platform/graphs/flow/If.h"
#include "platform/graphs/flow/Say.h"
#include "platform/graphs/flow/SetParameterCommand.h"
#include "platform/graphs/flow/SetVariable.h"
#include "platform/graphs/flow/Wait.h"
#include "platform/graphs/fsm/AddParameter.h"
#include "platform/graphs/fsm/CompareParameterTransition.h"
#include "platform/graphs/fsm/MessageTransition.h"
#include "platform/graphs/fsm/SendMessage.h"
#include "platform/graphs/fsm/SetParameter.h"
#include "platform/graphs/fsm/StateMachine.h"
#include "platform/graphs/fsm/StripFinishedTransition.h"
#include "platform/graphs/fsm/TapTransition.h"
#include "platform/graphs/fsm/TimeTransition.h"

namespace hm {

// The registry stays the caller's. SceneLoader keeps only a pointer to it, so it has to outlive
// the loader and every scene source made from that loader.
void registerPlatformClasses(ClassRegistry& registry) {
    registry.add<ParameterContainer>();
    // Registered beside ParameterContainer as a class of its own: its awake() swaps the
    // container's own parameters for a set shared by key, so the class chosen decides between
    // private and shared values.
    registry.add<GlobalParameterContainer>();
    registry.add<Camera>();
    registry.add<Button>();

    registry.add<StateMachine>();
    // The kind has to be passed for each class of this group, because leaving the argument out
    // would select add's default instead.
    registry.add<CompareParameterTransition>(ClassKind::StateBehaviour);
    registry.add<AddParameter>(ClassKind::StateBehaviour);
    registry.add<SetParameter>(ClassKind::StateBehaviour);
    registry.add<TapTransition>(ClassKind::StateBehaviour);
    registry.add<TimeTransition>(ClassKind::StateBehaviour);
    registry.add<MessageTransition>(ClassKind::StateBehaviour);
    registry.add<SendMessage>(ClassKind::StateBehaviour);
    registry.add<StripFinishedTransition>(ClassKind::StateBehaviour);

    registry.add<Flowchart>();
    registry.add<Dialogue>();
    registry.add<If>(ClassKind::Command);
    // Else and End have no include line of their own; their declarations arrive through one of the
    // headers above.
    registry.add<Else>(ClassKind::Command);
    registry.add<End>(ClassKind::Command);
    registry.add<SetVariable>(ClassKind::Command);
    registry.add<SetParameterCommand>(ClassKind::Command);
    registry.add<Wait>(ClassKind::Command);
    registry.add<Call>(ClassKind::Command);
    registry.add<Say>(ClassKind::Command);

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
