# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (the -posix thread model: the code
# uses std::thread). Libraries, headers and packages come only from the MinGW sysroot and the
# prefix that scripts/windows/build-deps.sh fills; programs run at build time are the host's.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(tolmerin_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${tolmerin_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${tolmerin_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${tolmerin_mingw}-windres)
set(CMAKE_AR /usr/bin/${tolmerin_mingw}-ar CACHE FILEPATH "")
set(CMAKE_RANLIB /usr/bin/${tolmerin_mingw}-ranlib CACHE FILEPATH "")
set(CMAKE_OBJDUMP /usr/bin/${tolmerin_mingw}-objdump CACHE FILEPATH "")
set(CMAKE_STRIP /usr/bin/${tolmerin_mingw}-strip CACHE FILEPATH "")

# The prefix of the cross-built libraries, Qt among them. The environment carries it into
# try_compile projects and into the pkg-config wrapper, which CMake runs as a child.
if(NOT TOLMERIN_WINDOWS_PREFIX)
    if(DEFINED ENV{TOLMERIN_WINDOWS_PREFIX})
        set(TOLMERIN_WINDOWS_PREFIX $ENV{TOLMERIN_WINDOWS_PREFIX})
    else()
        get_filename_component(TOLMERIN_WINDOWS_PREFIX
            ${CMAKE_CURRENT_LIST_DIR}/../../build/windows-deps/prefix ABSOLUTE)
    endif()
endif()
set(ENV{TOLMERIN_WINDOWS_PREFIX} ${TOLMERIN_WINDOWS_PREFIX})
set(TOLMERIN_MINGW_SYSROOT /usr/${tolmerin_mingw})

set(CMAKE_FIND_ROOT_PATH ${TOLMERIN_MINGW_SYSROOT} ${TOLMERIN_WINDOWS_PREFIX})
list(APPEND CMAKE_PREFIX_PATH ${TOLMERIN_WINDOWS_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(PKG_CONFIG_EXECUTABLE ${CMAKE_CURRENT_LIST_DIR}/pkg-config CACHE FILEPATH "")

# Qt's own build tools (moc, rcc, uic) are Debian's Qt 6 of the same version. Debian keeps the
# host info package in the multiarch CMake folder, not under the prefix's lib/cmake.
set(QT_HOST_PATH /usr CACHE PATH "")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "")

# Tests and fixture makers run the programs they built through Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR wine CACHE FILEPATH "")
