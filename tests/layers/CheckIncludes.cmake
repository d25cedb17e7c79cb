# SPDX-FileCopyrightText: 2026 VOLTRIX developers
# SPDX-License-Identifier: MIT
# Every quoted include in src names a header by its layer ("model/Types.h"), of the file's own
# layer or one below it: a path with "..", an absolute one or one without a layer would reach
# past the include roots. The plain C++ layers include no Qt header, and storage not the game
# state.
# Run: cmake -DSOURCES=src-folder -P CheckIncludes.cmake
cmake_policy(VERSION 3.25)
set(below_model "model")
set(below_solver "solver;model")
set(below_render "render;model")
set(below_storage "storage;model")
set(below_platform "platform;render;model")
set(below_ui "ui;platform;render;storage;solver;model")
set(plain "model;solver;render;storage")
# Storage reads and writes files only: a loaded game enters the state through model's door.
set(closed_storage "model/GameState.h")

set(faults "")
file(GLOB_RECURSE files RELATIVE ${SOURCES} ${SOURCES}/*.h ${SOURCES}/*.cpp)
foreach(file IN LISTS files)
    string(REGEX MATCH "^[^/]+/" layer "${file}")
    string(REPLACE "/" "" layer "${layer}")
    if(layer STREQUAL "")
        set(allowed "${below_ui}") # the entry point sees every layer
    elseif(DEFINED below_${layer})
        set(allowed "${below_${layer}}")
    else()
        list(APPEND faults "${file}: in no known layer")
        continue()
    endif()
    file(STRINGS ${SOURCES}/${file} lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS lines)
        if(line MATCHES "\"([^\"]*)\"")
            set(header "${CMAKE_MATCH_1}")
            string(REGEX MATCH "^[^/]*" first "${header}")
            list(FIND allowed "${first}" at)
            if(header MATCHES "\\.\\." OR header MATCHES "^/" OR NOT header MATCHES "/" OR at LESS 0
               OR header IN_LIST closed_${layer})
                list(APPEND faults "${file}: ${line}")
            endif()
        elseif(line MATCHES "<Q" AND layer IN_LIST plain)
            list(APPEND faults "${file}: ${line} (a Qt header in a plain C++ layer)")
        endif()
    endforeach()
endforeach()
if(faults)
    string(JOIN "\n  " text ${faults})
    message(FATAL_ERROR "Includes that reach past their layer:\n  ${text}")
endif()
