/*
 * Enters the glue classes into the class registry, all from one function. Each add() names a class
 * and, where it is not the registry's default, its kind: Command, StateBehaviour or Calculator.
 * The calls do not use one another's results, and nothing is kept here besides what goes into the
 * registry. A new glue class needs both its header above and a line below, with the kind that fits
 * how it is used.
 */
#include "glue/AudioMixerVolume.h"
#include "glue/BackTarget.h"
#include "glue/CalculatorChildSceneobject.h"
#include "glue/ChengeRectTransfom.h"
#include "glue/ConttrolTextDataBase.h"
#include "glue/EventSystemStop.h"
#include "glue/FlowAddressSprite.h"
#include "glue/FlowButtonSetter.h"
#include "glue/FlowCameraEffect.h"
#include "glue/FlowEventSystemStop.h"
#include "glue/FlowMixerVolume.h"
#include "glue/FlowParamText.h"
#include "glue/FlowParamerterContiner.h"
#include "glue/FlowSceneLoad.h"
#include "glue/FlowSceneLoadAsync.h"
#include "glue/FlowSceneUnload.h"
#include "glue/FlowSetBool.h"
#include "glue/FlowSetImage.h"
#include "glue/FlowSetVariable.h"
#include "glue/FlowStateParamInt.h"
#include "glue/FlowToRichText.h"
#include "glue/HandToSceneobject.h"
#include "glue/LoadSpriteForAddressble.h"
#include "glue/MessageToast.h"
#include "glue/MultiDeviceAspect.h"
#include "glue/NameToParameter.h"
#include "glue/ParameterToUI.h"
#include "glue/PlaySound.h"
#include "glue/SafeAreaPadding.h"
#include "glue/SayStoryLines.h"
#include "glue/SendClickObject.h"
#include "glue/SendFlowMessage.h"
#include "glue/SendSceneobject.h"
#include "glue/SettingsPanel.h"
#include "glue/ShowMessageToast.h"
#include "glue/StateButtonSetter.h"
#include "glue/StateSetActive.h"
#include "glue/StateCameraEffect.h"
#include "glue/StateUpdatingText.h"
#include "glue/StoryMapSet.h"
#include "glue/TextSetFromDataBase.h"
#include "glue/TextSetFromDataBaseFlow.h"
#include "glue/TextSetFromDataBaseState.h"
#include "glue/TaggedText.h"
#include "glue/TextSetLineBreak.h"
#include "glue/ToRichText.h"
#include "glue/ToSliderMax.h"
#include "glue/TransformScreen.h"
#include "glue/TutorialGuide.h"
#include "glue/TagClearTransition.h"
#include "glue/WelcomeBack.h"
#include "platform/core/ClassRegistry.h"

namespace hm {

void registerGlueClasses(ClassRegistry& registry) {
    // No kind is given here, so the default of add() applies. TutorialGuide and WelcomeBack, which
    // derive directly from Component, are entered the same way.
    registry.add<SafeAreaPadding>();
    registry.add<MultiDeviceAspect>();
    registry.add<LoadSpriteForAddressble>();
    registry.add<FlowAddressSprite>(ClassKind::Command);
    // The command classes do not all start with Flow: this one, StoryMapSet and
    // TextSetFromDataBaseFlow are commands too, so the kind has to be read from the argument and
    // not from the name.
    registry.add<SayStoryLines>(ClassKind::Command);
    registry.add<StoryMapSet>(ClassKind::Command);
    // Three classes share this name stem and differ in kind: the plain one takes the default, the
    // State one is a StateBehaviour and the Flow one a Command. Swapping their kinds would still
    // look plausible here, so check the suffix when editing.
    registry.add<TextSetFromDataBase>();
    registry.add<TextSetFromDataBaseState>(ClassKind::StateBehaviour);
    registry.add<ConttrolTextDataBase>(ClassKind::StateBehaviour);
    registry.add<TextSetFromDataBaseFlow>(ClassKind::Command);
    registry.add<TextSetLineBreak>();
    registry.add<TutorialGuide>();
    registry.add<MessageToast>();
    registry.add<SettingsPanel>();
    registry.add<WelcomeBack>();
    registry.add<TagClearTransition>(ClassKind::StateBehaviour);
    registry.add<BackTarget>();
    registry.add<PlaySound>(ClassKind::StateBehaviour);
    // PlayMusic, and likewise QuitGame and ChangeSetting below, have no header of their own name
    // in the list above; their declarations come in through the other includes. Removing an
    // include that seems unused can therefore break these lines.
    registry.add<PlayMusic>();
    registry.add<TaggedText>(ClassKind::StateBehaviour);
    registry.add<QuitGame>(ClassKind::StateBehaviour);
    registry.add<ChangeSetting>(ClassKind::StateBehaviour);
    registry.add<ShowMessageToast>(ClassKind::StateBehaviour);

    registry.add<StateButtonSetter>(ClassKind::StateBehaviour);
    registry.add<StateSetActive>(ClassKind::StateBehaviour);
    registry.add<StateCameraEffect>(ClassKind::StateBehaviour);
    registry.add<StateUpdatingText>(ClassKind::StateBehaviour);
    registry.add<AudioMixerVolume>(ClassKind::StateBehaviour);
    registry.add<ChengeRectTransfom>(ClassKind::StateBehaviour);
    registry.add<EventSystemStop>(ClassKind::StateBehaviour);
    registry.add<NameToParameter>(ClassKind::StateBehaviour);
    registry.add<SendClickObject>(ClassKind::StateBehaviour);
    // A StateBehaviour in spite of the Flow in its name; the Flow prefix, not the word alone, goes
    // with Command in this list.
    registry.add<SendFlowMessage>(ClassKind::StateBehaviour);
    registry.add<SendSceneobject>(ClassKind::StateBehaviour);
    registry.add<HandToSceneobject>(ClassKind::StateBehaviour);
    registry.add<ToSliderMax>(ClassKind::StateBehaviour);
    registry.add<ToRichText>(ClassKind::StateBehaviour);
    registry.add<TransformScreen>(ClassKind::StateBehaviour);
    registry.add<ParameterToUI>(ClassKind::StateBehaviour);
    // The one class registered as a Calculator.
    registry.add<CalculatorChildSceneobject>(ClassKind::Calculator);
    registry.add<FlowStateParamInt>(ClassKind::Command);
    // Several commands from here on have a StateBehaviour counterpart above, such as
    // StateButtonSetter for this one and ToRichText for FlowToRichText. They are separate classes,
    // and each needs its own entry.
    registry.add<FlowButtonSetter>(ClassKind::Command);
    registry.add<FlowCameraEffect>(ClassKind::Command);
    registry.add<FlowEventSystemStop>(ClassKind::Command);
    registry.add<FlowMixerVolume>(ClassKind::Command);
    registry.add<FlowParamText>(ClassKind::Command);
    registry.add<FlowParamerterContiner>(ClassKind::Command);
    registry.add<FlowSceneLoad>(ClassKind::Command);
    registry.add<FlowSceneLoadAsync>(ClassKind::Command);
    registry.add<FlowSceneUnload>(ClassKind::Command);
    registry.add<FlowSetBool>(ClassKind::Command);
    registry.add<FlowSetImage>(ClassKind::Command);
    registry.add<FlowSetVariable>(ClassKind::Command);
    registry.add<FlowToRichText>(ClassKind::Command);
}

}  // namespace hm
