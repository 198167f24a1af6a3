# A cross build for Windows runs its tests, and the programs they start, under Wine. Every such
# program goes through build/windows/wine-run (CMAKE_CROSSCOMPILING_EMULATOR); QtTest programs
# through wine-qtest, which shows their log; the prefix is made by the fixture `wine_prefix`.
set(TOLMERIN_WINE_PREFIX ${PROJECT_BINARY_DIR}/wine-prefix)
set(TOLMERIN_WINE_RUN ${PROJECT_BINARY_DIR}/wine-run)
set(TOLMERIN_WINE_QTEST ${PROJECT_BINARY_DIR}/wine-qtest)
set(TOLMERIN_WINE_FONTCONFIG ${PROJECT_BINARY_DIR}/wine-fonts.conf)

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

# tolmerin_wine_fontconfig(<file> [<font folder>]): the test font configuration, with one more
# folder of fonts where given.
function(tolmerin_wine_fontconfig file)
    set(TOLMERIN_WINE_EXTRA_FONTS "")
    if(ARGC GREATER 1)
        set(TOLMERIN_WINE_EXTRA_FONTS "<dir>${ARGV1}</dir>")
    endif()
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
    add_test(NAME wine_prefix COMMAND ${TOLMERIN_WINE_RUN} wineboot --init)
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
