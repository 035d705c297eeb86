# Checks that every layer includes only from layers below it, and that only the platform layer
# includes SDL. Run as: cmake -DROOT=<source dir> -P CheckLayers.cmake
#
# Layers, lowest first: platform, engine, gui, game, frontend. The program folder on top may
# include anything; tools, tests, benchmarks and fuzz targets may include any layer but SDL.
set(allowed_platform "platform")
set(allowed_engine "platform;engine")
set(allowed_gui "platform;engine;gui")
set(allowed_game "platform;engine;gui;game")
set(allowed_frontend "platform;engine;gui;game;frontend")
set(project_dirs "platform;engine;gui;game;frontend;program;tools;tests;bench;fuzz")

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
                list(APPEND failures "${rel}: includes ${inc}; only platform/ may use SDL")
            endif()
            if(DEFINED allowed_${dir} AND inc MATCHES "^([a-z]+)/")
                set(top "${CMAKE_MATCH_1}")
                list(FIND project_dirs "${top}" is_project)
                list(FIND allowed_${dir} "${top}" ok)
                if(is_project GREATER -1 AND ok EQUAL -1)
                    list(APPEND failures "${rel}: includes ${inc}; ${dir}/ may not include ${top}/")
                endif()
            endif()
        endforeach()
    endforeach()
endforeach()

if(failures)
    list(JOIN failures "\n" text)
    message(FATAL_ERROR "Layering violations:\n${text}")
endif()
message(STATUS "Layering: every include goes downwards")
