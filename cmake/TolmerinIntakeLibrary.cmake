# SPDX-License-Identifier: GPL-3.0-or-later
# The kind of library the document readers (tolmerin_intake) are, and where a shared one goes.
# On Linux it is one shared library, so that Debian's static MuPDF, with 41 MB of fonts inside it,
# is in the package once and not in each of the two programs. It is unversioned and the project's
# own, so it stands in the private folder lib/<triplet>/tolmerin, which the programs' RUNPATH names
# relative to themselves: an installation under any prefix runs. Windows has no MuPDF and stays
# static.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    set(TOLMERIN_INTAKE_LIBRARY_TYPE SHARED)
else()
    set(TOLMERIN_INTAKE_LIBRARY_TYPE STATIC)
    return()
endif()

# The project's static libraries are linked into the shared one, so every object must relocate.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

if(CMAKE_LIBRARY_ARCHITECTURE)
    set(TOLMERIN_PRIVATE_LIBDIR lib/${CMAKE_LIBRARY_ARCHITECTURE}/tolmerin)
else()
    set(TOLMERIN_PRIVATE_LIBDIR ${CMAKE_INSTALL_LIBDIR}/tolmerin)
endif()
file(RELATIVE_PATH tolmerin_bin_to_private_libdir
    /${CMAKE_INSTALL_BINDIR} /${TOLMERIN_PRIVATE_LIBDIR})
set(TOLMERIN_PROGRAM_RUNPATH "\$ORIGIN/${tolmerin_bin_to_private_libdir}")

# Called once the targets exist, at the end of the top-level directory. The library exports its
# own functions only: what it takes from static archives (MuPDF and its helpers, the project's
# lower libraries) stays inside it, so that none of it interposes on a system library, and the
# programs' own copies of the lower libraries are not merged with its copies, each set up once.
# With MuPDF inside, Debian's own account of MuPDF's parts and licences goes beside the copyright.
function(tolmerin_install_intake_library)
    target_link_options(tolmerin_intake PRIVATE LINKER:--exclude-libs,ALL)
    install(TARGETS tolmerin_intake LIBRARY DESTINATION ${TOLMERIN_PRIVATE_LIBDIR})
    set_target_properties(tolmerin PROPERTIES INSTALL_RPATH "${TOLMERIN_PROGRAM_RUNPATH}")
    # The document program stands in the private folder itself, beside the library.
    set_target_properties(tolmerin-convert-documents PROPERTIES INSTALL_RPATH "\$ORIGIN")
    if(TOLMERIN_WITH_MUPDF)
        install(FILES /usr/share/doc/libmupdf-dev/copyright
            DESTINATION ${TOLMERIN_DOCDIR} RENAME copyright.mupdf)
    endif()
endfunction()
cmake_language(DEFER CALL tolmerin_install_intake_library)
