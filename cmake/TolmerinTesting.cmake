# SPDX-License-Identifier: GPL-3.0-or-later
# tolmerin_add_test(<name> SOURCES <files...> LIBS <targets...> LABEL <unit|gui|integration>
#                   [ENVIRONMENT <VAR=value...>] [FIXTURES <ctest fixtures...>] [TIMING])
# Builds one QtTest executable and registers it with CTest under its label. Tests that measure
# time (TIMING, and every gui test: the throttle, the flashes) run alone, not beside others.
function(tolmerin_add_test name)
    cmake_parse_arguments(ARG "TIMING" "LABEL" "SOURCES;LIBS;ENVIRONMENT;FIXTURES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt::Test tolmerin_flags)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    tolmerin_add_qtest(${name} ${name} "${ARG_ENVIRONMENT}")
    set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABEL}")
    set_property(TEST ${name} APPEND PROPERTY FIXTURES_REQUIRED ${ARG_FIXTURES})
    if(ARG_TIMING OR ARG_LABEL STREQUAL "gui")
        set_tests_properties(${name} PROPERTIES RUN_SERIAL TRUE)
    endif()
endfunction()

# tolmerin_add_long_run(<name> <test executable> <VAR=value...>)
# Registers a test executable once more under the label `long`, with the environment that makes it
# run longer. The default check leaves `long` out; `make check-long` runs it.
function(tolmerin_add_long_run name executable)
    tolmerin_add_qtest(${name} ${executable} "${ARGN}")
    set_tests_properties(${name} PROPERTIES LABELS long)
endfunction()

# tolmerin_add_qtest(<name> <test executable> <VAR=value list>): the test that runs it, headless;
# under Wine in a Windows cross build, where its log is shown from a file.
function(tolmerin_add_qtest name executable environment)
    if(CMAKE_CROSSCOMPILING AND WIN32)
        add_test(NAME ${name} COMMAND ${TOLMERIN_WINE_QTEST} ${name} $<TARGET_FILE:${executable}>)
        set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED wine)
    else()
        add_test(NAME ${name} COMMAND ${executable})
    endif()
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "LANG=C.UTF-8;LC_ALL=C.UTF-8;QT_QPA_PLATFORM=offscreen;${environment}")
endfunction()

# tolmerin_add_fixture_maker(<name> <fixture> <command...>): the test that makes a fixture's files
# before the tests that need them.
function(tolmerin_add_fixture_maker name fixture)
    add_test(NAME ${name} COMMAND ${ARGN})
    set_tests_properties(${name} PROPERTIES FIXTURES_SETUP ${fixture} LABELS integration)
    if(CMAKE_CROSSCOMPILING AND WIN32)
        set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED wine)
    endif()
endfunction()

if(CMAKE_CROSSCOMPILING AND WIN32)
    include(TolmerinWine)
else()
    set(TOLMERIN_CONVERT_COMMAND $<TARGET_FILE:tolmerin-convert>)
endif()
