# SPDX-License-Identifier: GPL-3.0-or-later
# A cross build for Windows runs its tests, and the programs they start, under Wine. Every such
# program goes through build/windows/wine-run (CMAKE_CROSSCOMPILING_EMULATOR); QtTest programs
# through wine-qtest, which shows their log; the prefix is made by the fixture `wine_prefix`.
set(TOLMERIN_WINE_PREFIX ${PROJECT_BINARY_DIR}/wine-prefix)
set(TOLMERIN_WINE_RUN ${PROJECT_BINARY_DIR}/wine-run)
set(TOLMERIN_WINE_QTEST ${PROJECT_BINARY_DIR}/wine-qtest)
set(TOLMERIN_WINE_FONTCONFIG ${PROJECT_BINARY_DIR}/wine-fonts.conf)
# Debian's Punjabi OCR data: what the tests read under Wine and what the installer ships.
set(TOLMERIN_TESSDATA /usr/share/tesseract-ocr/5/tessdata)

# The folders holding the DLLs the programs link: the cross-built libraries and MinGW's runtime.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
    OUTPUT_VARIABLE tolmerin_libstdcxx OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(tolmerin_gcc_runtime ${tolmerin_libstdcxx} DIRECTORY)
set(TOLMERIN_RUNTIME_DIRECTORIES
    ${TOLMERIN_WINDOWS_PREFIX}/bin ${tolmerin_gcc_runtime} ${TOLMERIN_MINGW_SYSROOT}/lib)
set(TOLMERIN_WINE_PATH "")
foreach(directory ${TOLMERIN_RUNTIME_DIRECTORIES})
    string(REPLACE "/" "\\" directory "Z:${directory}")
    list(APPEND TOLMERIN_WINE_PATH "${directory}")
endforeach()
list(JOIN TOLMERIN_WINE_PATH ";" TOLMERIN_WINE_PATH)

# tolmerin_wine_fontconfig(<file> [<font folder>...]): the fonts Wine may load, as a fontconfig
# file: the host's font folders but those of colour-emoji fonts, and the folders given.
function(tolmerin_wine_fontconfig file)
    file(GLOB_RECURSE host_fonts LIST_DIRECTORIES false /usr/share/fonts/*.ttf /usr/share/fonts/*.otf
        /usr/share/fonts/*.ttc)
    set(folders "")
    set(emoji_folders "")
    foreach(font ${host_fonts})
        get_filename_component(folder ${font} DIRECTORY)
        list(APPEND folders ${folder})
        if(font MATCHES "ColorEmoji")
            list(APPEND emoji_folders ${folder})
        endif()
    endforeach()
    list(REMOVE_DUPLICATES folders)
    if(emoji_folders)
        list(REMOVE_ITEM folders ${emoji_folders})
    endif()
    list(APPEND folders ${ARGN})
    list(TRANSFORM folders PREPEND "  <dir>")
    list(TRANSFORM folders APPEND "</dir>")
    list(JOIN folders "\n" TOLMERIN_WINE_FONT_DIRS)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/windows/wine-fonts.conf.in ${file} @ONLY)
endfunction()
tolmerin_wine_fontconfig(${TOLMERIN_WINE_FONTCONFIG})

foreach(script wine-run wine-qtest)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/windows/${script}.in ${PROJECT_BINARY_DIR}/${script}
        @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
        WORLD_READ WORLD_EXECUTE)
endforeach()
set(CMAKE_CROSSCOMPILING_EMULATOR ${TOLMERIN_WINE_RUN})

if(TOLMERIN_BUILD_TESTS)
    # Made afresh each run: Wine keeps the fonts it found in the prefix's registry.
    add_test(NAME wine_prefix
        COMMAND sh -c "rm -rf '${TOLMERIN_WINE_PREFIX}' && '${TOLMERIN_WINE_RUN}' wineboot --init")
    set_tests_properties(wine_prefix PROPERTIES FIXTURES_SETUP wine LABELS integration)
    add_test(NAME wine_prefix_stopped
        COMMAND sh -c "WINEPREFIX='${TOLMERIN_WINE_PREFIX}' wineserver -k || true")
    set_tests_properties(wine_prefix_stopped PROPERTIES FIXTURES_CLEANUP wine LABELS integration)
endif()

# The converter as a host command, for the fixture scripts that run it.
set(TOLMERIN_CONVERT_COMMAND ${PROJECT_BINARY_DIR}/tolmerin-convert-host)
file(GENERATE OUTPUT ${TOLMERIN_CONVERT_COMMAND}
    CONTENT "#!/bin/sh\nexec '${TOLMERIN_WINE_RUN}' '$<TARGET_FILE:tolmerin-convert>' \"$@\"\n"
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
    WORLD_EXECUTE)
