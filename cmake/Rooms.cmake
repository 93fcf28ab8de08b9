# The rooms of the code: which files of src/ make up each, and which rooms its files may include.
#
# Each room of src/platform is a library of its own, linked to the rooms it uses and to the outside
# libraries it needs, and nothing else; the game's folders are rooms of the game library. A file that
# includes a header of a room its own room may not use stops the build (cmake/CheckRooms.cmake names
# the file, the line and the rooms it may use), and so does a file of src/platform that is in no room.
#
# HM_ROOM_<room>_FILES: paths below src/ (a folder ending in /* takes every file in it).
# HM_ROOM_<room>_USES: the other rooms its files may include. Lower rooms come first.

set(HM_PLATFORM_ROOMS basics time core params input draw graphs save services load)
set(HM_GAME_ROOMS data state tree collection game_services glue)

# Plain values and helpers everything may use: geometry, colours, signals, the log.
set(HM_ROOM_basics_FILES
  platform/Math.h platform/Color.h platform/Color.cpp platform/Signal.h platform/Log.h platform/Log.cpp platform/UserFolders.h
  platform/SaturatedInt.h platform/RuntimeOnly.h platform/ValuePtr.h platform/Routine.h
  platform/ContentProblem.h platform/Sprite.h platform/AssetReference.h platform/PersistentDataFolder.h
  platform/FreedPages.h platform/FreedPages.cpp platform/PlainFile.h platform/FieldKind.h
  platform/ClosestName.h)
set(HM_ROOM_basics_USES)

# Time stamps, the clock and the random source the engine is handed.
set(HM_ROOM_time_FILES
  platform/Time.h platform/Time.cpp platform/Clock.h platform/Clock.cpp
  platform/LatestTimeClock.h platform/LatestTimeClock.cpp platform/Random.h platform/Random.cpp)
set(HM_ROOM_time_USES basics)

# Objects, components and scenes, the engine and its frame, the class registry, the content folder.
set(HM_ROOM_core_FILES
  platform/Component.h platform/FieldVisitor.h platform/GameObject.h platform/GameObject.cpp platform/Scene.h
  platform/Ref.h platform/Engine.h platform/Engine.cpp platform/ClassRegistry.h platform/ClassRegistry.cpp
  platform/ClassReference.h platform/ClassReference.cpp platform/MessageReceiver.h platform/MessageReceiver.cpp
  platform/LoadCheck.h platform/ContentFolder.h platform/ContentFolder.cpp
  platform/ContentFolderSourceTree.cpp platform/ContentFolderInstalled.cpp)
set(HM_ROOM_core_USES basics time)

# Parameter containers, references to their parameters and the data slots graphs read them through.
set(HM_ROOM_params_FILES
  platform/ParameterContainer.h platform/ParameterContainer.cpp platform/ParameterNames.h
  platform/ParameterReference.h platform/ParameterAssignment.h platform/ParameterUseCheck.h
  platform/ParameterUseCheck.cpp platform/fsm/DataSlot.h platform/fsm/Calculator.h platform/fsm/FlexibleField.h
  platform/fsm/Variable.h)
set(HM_ROOM_params_USES basics time core)

# What the player presses and drags, and the switch that holds taps.
set(HM_ROOM_input_FILES
  platform/Button.h platform/Slider.h platform/ScrollRect.h platform/ScrollRect.cpp platform/EventSystem.h)
set(HM_ROOM_input_USES basics time core)

# Cameras, sprites, text and its layout, and the draw list a front end renders.
set(HM_ROOM_draw_FILES
  platform/Camera.h platform/Camera.cpp platform/CameraEffects.h platform/Canvas.h platform/Canvas.cpp
  platform/Image.h platform/Label.h platform/RichText.h platform/RichTextMarkup.h platform/RichTextMarkup.cpp
  platform/TextComponent.h platform/TextLayout.h platform/TextLayout.cpp platform/TextMeasurer.h
  platform/TextMeasurer.cpp platform/LineBreakOpportunities.cpp platform/JapaneseLineBreaker.h
  platform/JapaneseLineBreaker.cpp platform/GridLayoutGroup.h platform/SpriteRenderer.h platform/SpriteHologram.h
  platform/SpriteStripAnimation.h platform/SpriteStripAnimation.cpp platform/SpriteAddressLoader.h
  platform/SpriteAddressLoader.cpp platform/DrawList.h platform/DrawList.cpp platform/DrawListJson.h
  platform/DrawListJson.cpp platform/ScreenCapture.h platform/KeyboardFocus.h platform/KeyboardFocus.cpp)
set(HM_ROOM_draw_USES basics time core input)

# State machines and flowcharts with their built-in behaviours and commands.
set(HM_ROOM_graphs_FILES
  platform/fsm/AddParameter.h platform/fsm/CompareParameterTransition.h platform/fsm/CompareParameterTransition.cpp
  platform/fsm/Comparison.h platform/fsm/MessageTransition.h platform/fsm/SendMessage.h platform/fsm/SetParameter.h
  platform/fsm/StateBehaviour.h platform/fsm/StateLink.h platform/fsm/StateMachine.h platform/fsm/StateMachine.cpp
  platform/fsm/StripFinishedTransition.h platform/fsm/TapTransition.h platform/fsm/TapTransition.cpp
  platform/fsm/TimeTransition.h
  platform/flow/Call.h platform/flow/Call.cpp platform/flow/Command.h platform/flow/Dialogue.h
  platform/flow/FlowVariable.h platform/flow/Flowchart.h platform/flow/Flowchart.cpp platform/flow/If.h
  platform/flow/If.cpp platform/flow/Say.h platform/flow/SetParameterCommand.h platform/flow/SetVariable.h
  platform/flow/SetVariable.cpp platform/flow/Wait.h)
set(HM_ROOM_graphs_USES basics time core params input draw)

# The save store on SQLite and its record codec.
set(HM_ROOM_save_FILES
  platform/SaveStore.h platform/SaveStore.cpp platform/SaveStoreEntries.cpp platform/SaveRecordJson.h
  platform/SaveRecordJson.cpp)
set(HM_ROOM_save_USES basics time core)

# Outside services: their interfaces, the local implementations and the recording fakes for tests.
set(HM_ROOM_services_FILES
  platform/AdvertService.h platform/AdvertService.cpp platform/AdvertisingIdPermission.h
  platform/AnalyticsService.h platform/AudioMixer.h platform/ShareSheet.h platform/StoreReview.h
  platform/SoundPlayer.h platform/AdvertPlayer.h platform/AdvertPlayer.cpp platform/FileAnalyticsService.h
  platform/FileAnalyticsService.cpp platform/LocalAdvertService.h platform/LocalAdvertService.cpp
  platform/LocalAdvertisingIdPermission.h platform/LocalAudioMixer.h platform/LocalCameraEffects.h
  platform/LocalCameraEffects.cpp platform/LocalServices.h platform/LocalServices.cpp platform/LocalShareSheet.h
  platform/LocalShareSheet.cpp platform/LocalStoreReview.h platform/ServiceSettings.h platform/ServiceSettings.cpp
  platform/PlayerSettings.h platform/PlayerSettings.cpp platform/RecordingAdvertService.h
  platform/RecordingAdvertisingIdPermission.h platform/RecordingAnalyticsService.h platform/RecordingAudioMixer.h
  platform/RecordingCameraEffects.h platform/RecordingShareSheet.h platform/RecordingShareSheet.cpp
  platform/RecordingStoreReview.h)
set(HM_ROOM_services_USES basics time core input draw)

# Reading scenes (and reading them ahead), the checks of what was read, and the platform's classes.
set(HM_ROOM_load_FILES
  platform/SceneLoader.h platform/SceneLoader.cpp platform/ScenePrefetch.h platform/ScenePrefetch.cpp
  platform/LayoutCheck.h platform/LayoutCheck.cpp platform/register_platform.cpp)
set(HM_ROOM_load_USES basics time core params input draw graphs save services)

# The game's folders build on every room of the platform. Between themselves, each uses only the
# folders below it: data, then state (the player's records, which the rest read and write), then the
# subsystems on top of them.
set(HM_ROOM_data_FILES data/*)
set(HM_ROOM_data_USES ${HM_PLATFORM_ROOMS})
set(HM_ROOM_state_FILES state/*)
set(HM_ROOM_state_USES ${HM_PLATFORM_ROOMS} data)
set(HM_ROOM_tree_FILES tree/*)
set(HM_ROOM_tree_USES ${HM_PLATFORM_ROOMS} data state)
set(HM_ROOM_collection_FILES collection/*)
set(HM_ROOM_collection_USES ${HM_PLATFORM_ROOMS} data state tree)
set(HM_ROOM_game_services_FILES services/*)
# The video button's states and the share line are shown in the player's language (the registry).
set(HM_ROOM_game_services_USES ${HM_PLATFORM_ROOMS} data state)
set(HM_ROOM_glue_FILES glue/*)
set(HM_ROOM_glue_USES ${HM_PLATFORM_ROOMS} data state)

# The files of a room, as paths below src/, folders expanded.
function(hm_room_files room src out)
  set(files)
  foreach(f ${HM_ROOM_${room}_FILES})
    if(f MATCHES "^(.*)/\\*$")
      file(GLOB_RECURSE found RELATIVE ${src} ${src}/${CMAKE_MATCH_1}/*.h ${src}/${CMAKE_MATCH_1}/*.cpp)
      list(SORT found)
      list(APPEND files ${found})
    else()
      list(APPEND files ${f})
    endif()
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()
