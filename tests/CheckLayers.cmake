# Checks the include rules of the tree. Run as: cmake -DROOT=<source dir> -P CheckLayers.cmake
#
# - Every quoted include names a file from the repository root ("engine/core/String.h"): no
#   relative includes ("../frontend/...", "./x.h"), and the file exists.
# - Layers, lowest first: platform, engine, gui, game, frontend; a layer includes only from the
#   layers below it. The program folder on top may include anything; tools, tests, benchmarks and
#   fuzz targets may include any layer.
# - Only platform/ includes SDL.
# - The engine's folders, lowest first: core, io, input, audio, gfx, sprite, object, app. The
#   gameplay layer's: world, effects, weapons, ships, enemies, bosses, play. A folder includes
#   only from itself and the folders before it.
# - The platform's interface and shared code (platform/*) include neither back end; the SDL back
#   end (platform/sdl/) is included only by itself, program/, the platform tests and the
#   benchmarks; the headless back end (platform/headless/) only by itself, tests, tools,
#   benchmarks and fuzz targets.
set(allowed_platform "platform")
set(allowed_engine "platform;engine")
set(allowed_gui "platform;engine;gui")
set(allowed_game "platform;engine;gui;game")
set(allowed_frontend "platform;engine;gui;game;frontend")
set(project_dirs "platform;engine;gui;game;frontend;program;tools;tests;bench;fuzz")
set(order_engine "core;io;input;audio;gfx;sprite;object;app")
set(order_game "world;effects;weapons;ships;enemies;bosses;play")
set(includers_platform/sdl "platform/sdl/;program/;tests/platform/;bench/")
set(includers_platform/headless "platform/headless/;tests/;tools/;bench/;fuzz/")

# True in `out` when `path` starts with one of the prefixes.
function(starts_with_any out path prefixes)
    foreach(prefix ${prefixes})
        string(FIND "${path}" "${prefix}" at)
        if(at EQUAL 0)
            set(${out} TRUE PARENT_SCOPE)
            return()
        endif()
    endforeach()
    set(${out} FALSE PARENT_SCOPE)
endfunction()

set(failures "")
foreach(dir ${project_dirs})
    file(GLOB_RECURSE sources "${ROOT}/${dir}/*.h" "${ROOT}/${dir}/*.hpp" "${ROOT}/${dir}/*.c"
         "${ROOT}/${dir}/*.cpp")
    foreach(src ${sources})
        file(STRINGS "${src}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
        file(RELATIVE_PATH rel "${ROOT}" "${src}")
        foreach(line ${includes})
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"].*$" "\\1" inc "${line}")
            if(inc MATCHES "^SDL" AND NOT dir STREQUAL "platform")
                list(APPEND failures "${rel}: includes ${inc}: only platform/ may use SDL")
            endif()
            if(NOT line MATCHES "\"")
                continue() # a system or library header
            endif()
            if(inc MATCHES "(^|/)\\.\\.?/" OR NOT inc MATCHES "^([a-z]+)/"
               OR NOT EXISTS "${ROOT}/${inc}")
                list(APPEND failures
                     "${rel}: includes \"${inc}\": write includes from the repository root")
                continue()
            endif()
            string(REGEX MATCH "^[a-z]+" top "${inc}")
            list(FIND project_dirs "${top}" is_project)
            if(is_project EQUAL -1)
                continue()
            endif()
            if(DEFINED allowed_${dir})
                list(FIND allowed_${dir} "${top}" ok)
                if(ok EQUAL -1)
                    list(APPEND failures "${rel}: includes ${inc}: ${dir}/ may not include ${top}/")
                    continue()
                endif()
            endif()
            # The order of the folders within the engine and the gameplay layer.
            if(DEFINED order_${dir} AND top STREQUAL dir)
                string(REGEX MATCH "^${dir}/([a-z]+)/" _ "${rel}")
                set(from "${CMAKE_MATCH_1}")
                string(REGEX MATCH "^${dir}/([a-z]+)/" _ "${inc}")
                set(to "${CMAKE_MATCH_1}")
                list(FIND order_${dir} "${from}" from_at)
                list(FIND order_${dir} "${to}" to_at)
                if(from_at EQUAL -1 OR to_at EQUAL -1)
                    list(APPEND failures "${rel}: includes ${inc}: ${dir}/ has no folder order for \
${from} or ${to} (tests/CheckLayers.cmake)")
                elseif(to_at GREATER from_at)
                    list(APPEND failures "${rel}: includes ${inc}: ${dir}/${from}/ may not include \
${dir}/${to}/, which sits above it")
                endif()
            endif()
            # Who may include each back end.
            foreach(backend platform/sdl platform/headless)
                string(FIND "${inc}" "${backend}/" at)
                if(at EQUAL 0)
                    starts_with_any(ok "${rel}" "${includers_${backend}}")
                    if(NOT ok)
                        string(REPLACE ";" ", " who "${includers_${backend}}")
                        list(APPEND failures
                             "${rel}: includes ${inc}: only ${who} may include ${backend}/")
                    endif()
                endif()
            endforeach()
        endforeach()
    endforeach()
endforeach()

if(failures)
    foreach(failure ${failures})
        # Printed as it is (message() would wrap it), one line a breach.
        execute_process(COMMAND "${CMAKE_COMMAND}" -E echo "${failure}")
    endforeach()
    list(LENGTH failures count)
    message(FATAL_ERROR "${count} layering violations")
endif()
message(STATUS "Layering: every include goes downwards")
