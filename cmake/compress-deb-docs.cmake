# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack once it has staged a package's files: gzips the manual pages and the changelog with
# `gzip -9n` (the best compression, and no name or time stamp in the header, so that the same
# files make the same package), as Debian's dh_compress does.
find_program(tolmerin_gzip gzip REQUIRED)
file(GLOB_RECURSE tolmerin_staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
list(FILTER tolmerin_staged INCLUDE REGEX "/share/(man/man[1-9]/[^/]+\\.[1-9]|doc/[^/]+/changelog)$")
foreach(file IN LISTS tolmerin_staged)
    execute_process(COMMAND ${tolmerin_gzip} -9nf ${file} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
