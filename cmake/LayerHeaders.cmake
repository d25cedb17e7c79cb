# SPDX-FileCopyrightText: 2026 VOLTRIX developers
# SPDX-License-Identifier: MIT

# Each layer's headers sit under an include root of their own, which holds that layer alone:
# a layer sees the headers of the layers it links to, and a lower layer that includes a
# higher one's header fails to compile.
function(voltrix_layer_headers target layer)
    set(root ${PROJECT_BINARY_DIR}/include-roots/${layer})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${layer} ${root}/${layer} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()
