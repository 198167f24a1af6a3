# tolmerin_add_test(<name> SOURCES <files...> LIBS <targets...> LABEL <unit|gui|integration>
#                   [ENVIRONMENT <VAR=value...>] [FIXTURES <ctest fixtures...>] [TIMING])
# Builds one QtTest executable and registers it with CTest under its label. Tests that measure
# time (TIMING, and every gui test: the throttle, the flashes) run alone, not beside others.
function(tolmerin_add_test name)
    cmake_parse_arguments(ARG "TIMING" "LABEL" "SOURCES;LIBS;ENVIRONMENT;FIXTURES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt::Test tolmerin_flags)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        LABELS "${ARG_LABEL}"
        ENVIRONMENT "LANG=C.UTF-8;LC_ALL=C.UTF-8;QT_QPA_PLATFORM=offscreen;${ARG_ENVIRONMENT}"
        FIXTURES_REQUIRED "${ARG_FIXTURES}")
    if(ARG_TIMING OR ARG_LABEL STREQUAL "gui")
        set_tests_properties(${name} PROPERTIES RUN_SERIAL TRUE)
    endif()
endfunction()

# tolmerin_add_long_run(<name> <test executable> <VAR=value...>)
# Registers a test executable once more under the label `long`, with the environment that makes it
# run longer. The default check leaves `long` out; `make check-long` runs it.
function(tolmerin_add_long_run name executable)
    add_test(NAME ${name} COMMAND ${executable})
    set_tests_properties(${name} PROPERTIES
        LABELS long
        ENVIRONMENT "LANG=C.UTF-8;LC_ALL=C.UTF-8;QT_QPA_PLATFORM=offscreen;${ARGN}")
endfunction()
