# The rooms of the code: which files of src/ make up each, and which rooms its files may include.
#
# Each room of src/platform is a library of its own, linked to the rooms it uses and to the outside
# libraries it needs, and nothing else; the game's folders are rooms of the game library. A file that
# includes a header of a room its own room may not use stops the build (cmake/CheckRooms.cmake names
# the file, the line and the rooms it may use), and so does a file of src/platform outside the rooms'
# folders (src/platform/<room>/).
#
# HM_ROOM_<room>_FILES: paths below src/ (a folder ending in /* takes every file in it).
# HM_ROOM_<room>_USES: the other rooms its files may include. Lower rooms come first.

set(HM_PLATFORM_ROOMS basics time core params input draw graphs save services load)
set(HM_GAME_ROOMS data state tree collection game_services glue)

# Plain values and helpers everything may use: geometry, colours, signals, the log.
set(HM_ROOM_basics_FILES platform/basics/*)
set(HM_ROOM_basics_USES)

# Time stamps, the clock and the random source the engine is handed.
set(HM_ROOM_time_FILES platform/time/*)
set(HM_ROOM_time_USES basics)

# Objects, components and scenes, the engine and its frame, the class registry, the content folder.
set(HM_ROOM_core_FILES platform/core/*)
set(HM_ROOM_core_USES basics time)

# Parameter containers, references to their parameters and the data slots graphs read them through.
set(HM_ROOM_params_FILES platform/params/*)
set(HM_ROOM_params_USES basics time core)

# What the player presses and drags, and the switch that holds taps.
set(HM_ROOM_input_FILES platform/input/*)
set(HM_ROOM_input_USES basics time core)

# Cameras, sprites, text and its layout, and the draw list a front end renders.
set(HM_ROOM_draw_FILES platform/draw/*)
set(HM_ROOM_draw_USES basics time core input)

# State machines and flowcharts with their built-in behaviours and commands.
set(HM_ROOM_graphs_FILES platform/graphs/*)
set(HM_ROOM_graphs_USES basics time core params input draw)

# The save store on SQLite and its record codec.
set(HM_ROOM_save_FILES platform/save/*)
set(HM_ROOM_save_USES basics time core)

# Outside services: their interfaces, the local implementations and the recording fakes for tests.
set(HM_ROOM_services_FILES platform/services/*)
set(HM_ROOM_services_USES basics time core input draw)

# Reading scenes (and reading them ahead), the checks of what was read, and the platform's classes.
set(HM_ROOM_load_FILES platform/load/*)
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
