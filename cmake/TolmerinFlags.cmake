# SPDX-License-Identifier: GPL-3.0-or-later
# tolmerin_flags: the warning and sanitizer flags every target of the project links.
add_library(tolmerin_flags INTERFACE)

if(MSVC)
    target_compile_options(tolmerin_flags INTERFACE /W4 /permissive- /utf-8)
    if(TOLMERIN_WERROR)
        target_compile_options(tolmerin_flags INTERFACE /WX)
    endif()
else()
    target_compile_options(tolmerin_flags INTERFACE
        -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
        -Woverloaded-virtual)
    if(TOLMERIN_WERROR)
        target_compile_options(tolmerin_flags INTERFACE -Werror)
    endif()
    if(TOLMERIN_THREAD_SANITIZE)
        target_compile_options(tolmerin_flags INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
        target_link_options(tolmerin_flags INTERFACE -fsanitize=thread)
    endif()
    if(TOLMERIN_SANITIZE)
        target_compile_options(tolmerin_flags INTERFACE
            -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
        target_link_options(tolmerin_flags INTERFACE -fsanitize=address,undefined)
    endif()
    if(TOLMERIN_FUZZ)
        # libFuzzer's coverage in every target of the project; only the fuzzers link its driver.
        target_compile_options(tolmerin_flags INTERFACE -fsanitize=fuzzer-no-link)
    endif()
endif()
