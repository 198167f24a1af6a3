# SPDX-License-Identifier: GPL-3.0-or-later
# tolmerin_add_translations(<target> TS <files.ts...> SOURCES <dirs...>)
# The window's translations: lrelease turns each .ts into a .qm at build time and rcc embeds them
# in target under :/translations. The tools are the build host's own, for the Windows cross build
# too: a .qm is the same file on every platform. The target translations-update refreshes the .ts
# from the sources with lupdate (never part of the build, since it rewrites files under version
# control); TOLMERIN_LUPDATE also serves the test that every string is translated.
find_program(TOLMERIN_LRELEASE lrelease
    PATHS /usr/lib/qt${QT_VERSION_MAJOR}/bin /usr/lib/qt6/bin /usr/lib/qt5/bin NO_DEFAULT_PATH)
find_program(TOLMERIN_LUPDATE lupdate
    PATHS /usr/lib/qt${QT_VERSION_MAJOR}/bin /usr/lib/qt6/bin /usr/lib/qt5/bin NO_DEFAULT_PATH)
if(NOT TOLMERIN_LRELEASE OR NOT TOLMERIN_LUPDATE)
    message(FATAL_ERROR "lrelease and lupdate not found: install qttools5-dev-tools or qt6-l10n-tools")
endif()

function(tolmerin_add_translations target)
    cmake_parse_arguments(ARG "" "" "TS;SOURCES" ${ARGN})
    set(qrc ${CMAKE_CURRENT_BINARY_DIR}/translations.qrc)
    set(qrc_entries "")
    set(qm_files "")
    foreach(ts IN LISTS ARG_TS)
        get_filename_component(name ${ts} NAME_WE)
        set(qm ${CMAKE_CURRENT_BINARY_DIR}/${name}.qm)
        add_custom_command(OUTPUT ${qm}
            COMMAND ${TOLMERIN_LRELEASE} -silent ${ts} -qm ${qm}
            DEPENDS ${ts} VERBATIM)
        list(APPEND qm_files ${qm})
        string(APPEND qrc_entries "    <file>${name}.qm</file>\n")
    endforeach()
    file(WRITE ${qrc} "<RCC>\n  <qresource prefix=\"/translations\">\n${qrc_entries}  </qresource>\n</RCC>\n")
    set(resource_source ${CMAKE_CURRENT_BINARY_DIR}/qrc_translations.cpp)
    add_custom_command(OUTPUT ${resource_source}
        COMMAND Qt${QT_VERSION_MAJOR}::rcc --name translations --output ${resource_source} ${qrc}
        DEPENDS ${qrc} ${qm_files} VERBATIM)
    target_sources(${target} PRIVATE ${resource_source})
    set_source_files_properties(${resource_source} PROPERTIES SKIP_AUTOMOC ON SKIP_AUTOUIC ON)

    add_custom_target(translations-update
        COMMAND ${TOLMERIN_LUPDATE} -silent -locations none ${ARG_SOURCES} -ts ${ARG_TS}
        WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} VERBATIM)
endfunction()
