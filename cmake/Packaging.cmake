# SPDX-FileCopyrightText: 2026 VOLTRIX developers
# SPDX-License-Identifier: MIT
# What `cmake --install` puts where, and the Debian package CPack makes of it.
include(GNUInstallDirs)

# Debian keeps games in /usr/games; under any other prefix (~/.local, /usr/local) the game
# goes to bin, which is on the user's path. Decided when installing, so that the package
# (installed under /usr) and an install to a prefix each get theirs.
install(CODE [[
    if(CMAKE_INSTALL_PREFIX MATCHES "/usr$")
        set(VOLTRIX_RUNTIME_DIR games)
    else()
        set(VOLTRIX_RUNTIME_DIR bin)
    endif()
]])
install(TARGETS voltrix RUNTIME DESTINATION "\${VOLTRIX_RUNTIME_DIR}")

# The manual pages, the Debian changelog and the copyright, compressed as Debian wants them.
set(VOLTRIX_GZIPPED)
foreach(file man/voltrix.6 man/fr/voltrix.6 debian/changelog)
    set(out ${PROJECT_BINARY_DIR}/gz/${file}.gz)
    get_filename_component(dir ${out} DIRECTORY)
    add_custom_command(OUTPUT ${out}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
        COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/resources/${file} > ${out}
        DEPENDS ${PROJECT_SOURCE_DIR}/resources/${file} VERBATIM)
    list(APPEND VOLTRIX_GZIPPED ${out})
endforeach()
add_custom_target(compressed_docs ALL DEPENDS ${VOLTRIX_GZIPPED})
install(FILES ${PROJECT_BINARY_DIR}/gz/man/voltrix.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${PROJECT_BINARY_DIR}/gz/man/fr/voltrix.6.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/fr/man6)
install(FILES ${PROJECT_BINARY_DIR}/gz/debian/changelog.gz
              ${PROJECT_SOURCE_DIR}/resources/debian/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/voltrix)
# The menu entry. Installed to a prefix other than the system's, it names the binary by its
# absolute path: that prefix's bin folder may not be on PATH (~/.local/bin is only after a
# new login). Quoted and escaped as desktop entries want.
install(CODE "set(VOLTRIX_DESKTOP_ENTRY \"${PROJECT_SOURCE_DIR}/resources/desktop/voltrix.desktop\")
              set(VOLTRIX_ENTRY_COPY \"${PROJECT_BINARY_DIR}/installed/voltrix.desktop\")
              set(VOLTRIX_APPLICATIONS \"${CMAKE_INSTALL_DATADIR}/applications\")
              set(VOLTRIX_BINDIR \"${CMAKE_INSTALL_BINDIR}\")")
install(CODE [[
    file(READ "${VOLTRIX_DESKTOP_ENTRY}" entry)
    if(NOT CMAKE_INSTALL_PREFIX STREQUAL "/usr" AND NOT CMAKE_INSTALL_PREFIX MATCHES "/_CPack_Packages/")
        set(binary "${CMAKE_INSTALL_PREFIX}/${VOLTRIX_BINDIR}/voltrix")
        foreach(special "\\" "\"" "`" "$")
            string(REPLACE "${special}" "\\${special}" binary "${binary}")
        endforeach()
        string(REPLACE "\\" "\\\\" binary "${binary}") # the entry's own escape
        string(REPLACE "Exec=voltrix %f" "Exec=\"${binary}\" %f" entry "${entry}")
    endif()
    file(WRITE "${VOLTRIX_ENTRY_COPY}" "${entry}")
    file(INSTALL "${VOLTRIX_ENTRY_COPY}"
         DESTINATION "${CMAKE_INSTALL_PREFIX}/${VOLTRIX_APPLICATIONS}")
]])
install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/invalid.voltrix.Voltrix.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/voltrix-mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME voltrix.xml)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/icons/hicolor
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# Installed to a prefix (not packaged), the prefix's file-type, menu and icon caches are
# refreshed, so that the file type, the menu entry and the icon work at once; a package
# (staged by CPack) leaves it to dpkg's triggers.
install(CODE [[
    if("$ENV{DESTDIR}" STREQUAL "" AND NOT CMAKE_INSTALL_PREFIX MATCHES "/_CPack_Packages/")
        set(share "${CMAKE_INSTALL_PREFIX}/share")
        find_program(VOLTRIX_UPDATE_MIME update-mime-database)
        find_program(VOLTRIX_UPDATE_DESKTOP update-desktop-database)
        find_program(VOLTRIX_UPDATE_ICONS gtk-update-icon-cache)
        if(VOLTRIX_UPDATE_MIME)
            execute_process(COMMAND ${VOLTRIX_UPDATE_MIME} "${share}/mime")
        endif()
        if(VOLTRIX_UPDATE_DESKTOP)
            execute_process(COMMAND ${VOLTRIX_UPDATE_DESKTOP} "${share}/applications")
        endif()
        if(VOLTRIX_UPDATE_ICONS)
            execute_process(COMMAND ${VOLTRIX_UPDATE_ICONS} -f -t -q "${share}/icons/hicolor")
        endif()
    endif()
]])

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME voltrix)
set(CPACK_PACKAGE_VENDOR "VOLTRIX developers")
set(CPACK_PACKAGE_CONTACT "VOLTRIX developers <dev@voltrix.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "3x3x3 twisting-cube puzzle floating on the desktop")
set(CPACK_PACKAGE_DESCRIPTION
    "VOLTRIX draws a 3x3x3 twisting cube without a window around it, floating on\nthe desktop. Layers turn by dragging from sticker to sticker; every command\nsits in a right-click menu. The interface is in French.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so not found from the binary's libraries: the X11 and Wayland
# platform plugins, and a font to write with.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-dejavu-core | fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland")
include(CPack)
