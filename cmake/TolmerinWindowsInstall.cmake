# SPDX-License-Identifier: GPL-3.0-or-later
# What a Windows installation holds beside the two programs in bin/: every DLL they load (Qt, the
# cross-built libraries, MinGW's runtime), found by walking their imports, and the Qt plugins the
# window needs, in the folders Qt looks for them beside the program; the Punjabi OCR data in
# share/tolmerin/tessdata; the licences. The DLLs come unstripped from their builds and are
# stripped here.
set(TOLMERIN_QT_PLUGINS
    platforms/qwindows.dll
    styles/qwindowsvistastyle.dll
    imageformats/qgif.dll
    imageformats/qico.dll
    imageformats/qjpeg.dll)

foreach(plugin ${TOLMERIN_QT_PLUGINS})
    get_filename_component(folder ${plugin} DIRECTORY)
    install(FILES ${TOLMERIN_WINDOWS_PREFIX}/plugins/${plugin} DESTINATION ${CMAKE_INSTALL_BINDIR}/${folder})
endforeach()
# Punjabi and the English read beside it (names, addresses, dates in a scan).
install(FILES ${TOLMERIN_TESSDATA}/pan.traineddata ${TOLMERIN_TESSDATA}/eng.traineddata
    DESTINATION ${CMAKE_INSTALL_DATADIR}/tolmerin/tessdata)

list(TRANSFORM TOLMERIN_QT_PLUGINS PREPEND ${TOLMERIN_WINDOWS_PREFIX}/plugins/
    OUTPUT_VARIABLE tolmerin_plugin_paths)
install(CODE "
    set(tolmerin_executables \"$<TARGET_FILE:tolmerin>\" \"$<TARGET_FILE:tolmerin-convert>\"
        \"$<TARGET_FILE:tolmerin-convert-documents>\")
    set(tolmerin_plugins \"${tolmerin_plugin_paths}\")
    set(tolmerin_runtime_directories \"${TOLMERIN_RUNTIME_DIRECTORIES}\")
    set(tolmerin_bindir ${CMAKE_INSTALL_BINDIR})
    set(tolmerin_objdump \"${CMAKE_OBJDUMP}\")
    set(tolmerin_strip \"${CMAKE_STRIP}\")")
install(SCRIPT ${PROJECT_SOURCE_DIR}/cmake/windows/install-runtime.cmake)

# The installer: 64-bit (cmake/NSIS.template.in), into Program Files, a Start-menu entry for the
# window, and "Open with" for the files it reads.
set(CPACK_GENERATOR NSIS)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Tolmerin)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_PACKAGE_NAME Tolmerin)
set(CPACK_NSIS_DISPLAY_NAME Tolmerin)
set(CPACK_NSIS_MUI_ICON ${TOLMERIN_ICO})
set(CPACK_NSIS_MUI_UNIICON ${TOLMERIN_ICO})
set(CPACK_NSIS_INSTALLED_ICON_NAME bin\\\\tolmerin.exe)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_PACKAGE_EXECUTABLES tolmerin Tolmerin)
set(CPACK_SYSTEM_NAME win64)
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "!include '${TOLMERIN_PACKAGING}/open-with-install.nsh'")
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS "!include '${TOLMERIN_PACKAGING}/open-with-uninstall.nsh'")

# The licences. Beside the programs: Tolmerin's own, and the list of every other part of the
# installation with its licence. In share/doc/tolmerin: Debian's copyright file of each of those
# parts, named as the list names them, and the licence texts those files cite by their Debian
# path. A recipe builds the Debian source of the package it names in source_of, so that package's
# copyright file on this machine is the one of the source built.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME LICENSE.txt)
install(FILES ${TOLMERIN_PACKAGING}/third-party-notices.txt
    DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME THIRD-PARTY-NOTICES.txt)
set(tolmerin_copyrights gcc-mingw-w64:gcc-mingw-w64-x86-64-posix-runtime
    mingw-w64:mingw-w64-x86-64-dev libz-mingw-w64:libz-mingw-w64
    tesseract-lang:tesseract-ocr-pan nsis:nsis)
file(GLOB tolmerin_recipes ${PROJECT_SOURCE_DIR}/scripts/windows/recipes/*.sh)
foreach(recipe ${tolmerin_recipes})
    get_filename_component(name ${recipe} NAME_WE)
    file(STRINGS ${recipe} source_of REGEX "^source_of=")
    string(REPLACE "source_of=" "" package "${source_of}")
    list(APPEND tolmerin_copyrights ${name}:${package})
endforeach()
foreach(copyright ${tolmerin_copyrights})
    string(REPLACE ":" ";" copyright ${copyright})
    list(GET copyright 0 name)
    list(GET copyright 1 package)
    install(FILES /usr/share/doc/${package}/copyright
        DESTINATION ${TOLMERIN_DOCDIR} RENAME ${name}.copyright.txt)
endforeach()
foreach(licence Apache-2.0 GPL-2 GPL-3 LGPL-2 LGPL-2.1 LGPL-3)
    install(FILES /usr/share/common-licenses/${licence}
        DESTINATION ${TOLMERIN_DOCDIR}/common-licenses RENAME ${licence}.txt)
endforeach()
