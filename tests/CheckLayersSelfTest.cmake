# Shows that the layering check catches each kind of breach: writes a small tree with one breach
# of every rule into WORK and expects the check to name each one.
# Run as: cmake -DCHECK=<CheckLayers.cmake> -DWORK=<scratch folder> -P CheckLayersSelfTest.cmake
file(REMOVE_RECURSE "${WORK}")
function(put path text)
    file(WRITE "${WORK}/${path}" "${text}\n")
endfunction()
foreach(header engine/core/String.h engine/io/FileReader.h engine/app/Scene.h
               game/world/PlayWorld.h game/play/ScenePlay.h frontend/SceneLogo.h
               platform/sdl/SdlBackend.h platform/headless/HeadlessBackend.h platform/Files.h)
    put("${header}" "#pragma once")
endforeach()
put(engine/core/Log.cpp "#include \"engine/io/FileReader.h\"")                 # core above io
put(engine/io/Good.cpp "#include \"engine/core/String.h\"")                    # allowed
put(game/world/Tables.cpp "#include \"game/play/ScenePlay.h\"")               # world above play
put(gui/Window.cpp "#include \"frontend/SceneLogo.h\"")                       # layer upwards
put(game/ships/Ship.cpp "#include \"../frontend/SceneLogo.h\"")              # relative
put(engine/gfx/Blit.cpp "#include \"Missing.h\"")                              # not from the root
put(engine/audio/Sound.cpp "#include <SDL.h>")                                 # SDL outside platform
put(engine/app/Main.cpp "#include \"platform/sdl/SdlBackend.h\"")             # SDL back end
put(platform/Files.cpp "#include \"platform/headless/HeadlessBackend.h\"")    # interface, back end
put(tests/platform/Ok.cpp "#include \"platform/sdl/SdlBackend.h\"")           # allowed
put(tools/Ok.cpp "#include \"platform/headless/HeadlessBackend.h\"")          # allowed
execute_process(COMMAND "${CMAKE_COMMAND}" -DROOT=${WORK} -P "${CHECK}"
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
set(expected
    "engine/core/Log.cpp: includes engine/io/FileReader.h: engine/core/ may not include engine/io/"
    "game/world/Tables.cpp: includes game/play/ScenePlay.h: game/world/ may not include game/play/"
    "gui/Window.cpp: includes frontend/SceneLogo.h: gui/ may not include frontend/"
    "game/ships/Ship.cpp: includes \"../frontend/SceneLogo.h\": write includes from the"
    "engine/gfx/Blit.cpp: includes \"Missing.h\": write includes from the"
    "engine/audio/Sound.cpp: includes SDL.h: only platform/ may use SDL"
    "engine/app/Main.cpp: includes platform/sdl/SdlBackend.h: only platform/sdl/"
    "platform/Files.cpp: includes platform/headless/HeadlessBackend.h: only platform/headless/")
set(missing "")
foreach(line ${expected})
    string(FIND "${out}" "${line}" at)
    if(at EQUAL -1)
        list(APPEND missing "${line}")
    endif()
endforeach()
foreach(allowed engine/io/Good.cpp tests/platform/Ok.cpp tools/Ok.cpp)
    string(FIND "${out}" "${allowed}:" at)
    if(NOT at EQUAL -1)
        list(APPEND missing "no breach in ${allowed}")
    endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
if(result EQUAL 0 OR missing)
    list(JOIN missing "\n" text)
    message(FATAL_ERROR "The layering check missed:\n${text}\nIts output:\n${out}")
endif()
message(STATUS "Layering check: every breach found")
