# SPDX-FileCopyrightText: 2026 VOLTRIX developers
# SPDX-License-Identifier: MIT
# A lower layer cannot include a higher layer's header: with the include directories its
# library compiles with, such an include fails, while one of its own layer compiles.
# Run: cmake -DCXX=... -DLAYER=... -DOWN=header -DHIGHER="header|..." -DINCLUDES="dir|..."
#      -DWORK=folder -P CheckLayers.cmake
string(REPLACE "|" ";" INCLUDES "${INCLUDES}")
string(REPLACE "|" ";" HIGHER "${HIGHER}")
set(flags -std=c++20 -fPIC -fsyntax-only)
foreach(dir IN LISTS INCLUDES)
    list(APPEND flags -I${dir})
endforeach()
file(MAKE_DIRECTORY ${WORK})

function(compiles header result)
    string(MAKE_C_IDENTIFIER ${header} name)
    set(probe ${WORK}/${LAYER}_${name}.cpp)
    file(WRITE ${probe} "#include \"${header}\"\n")
    execute_process(COMMAND ${CXX} ${flags} ${probe} RESULT_VARIABLE status OUTPUT_QUIET
                    ERROR_QUIET)
    if(status EQUAL 0)
        set(${result} TRUE PARENT_SCOPE)
    else()
        set(${result} FALSE PARENT_SCOPE)
    endif()
endfunction()

compiles(${OWN} own)
if(NOT own)
    message(FATAL_ERROR "${LAYER}: its own header ${OWN} does not compile with its includes")
endif()
foreach(header IN LISTS HIGHER)
    compiles(${header} seen)
    if(seen)
        message(FATAL_ERROR "${LAYER} can include the higher layer's ${header}")
    endif()
endforeach()
