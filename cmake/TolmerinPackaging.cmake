# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install` lays out beside the two programs, and the .deb CPack makes of it.
# Linux gets the document readers' shared library, a desktop entry, AppStream metadata, the icon
# theme's sizes, manual pages and the Debian copyright and changelog; every platform gets the fonts
# folder and, for the window's resource file on Windows, an .ico; Windows gets the DLLs, Qt's
# plugins, the OCR data, the licences and an NSIS installer.
include(GNUInstallDirs)
set(TOLMERIN_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/tolmerin)
include(TolmerinIntakeLibrary)

set(TOLMERIN_APP_ID org.tolmerin.Tolmerin)
set(TOLMERIN_PACKAGING ${PROJECT_SOURCE_DIR}/packaging)
set(TOLMERIN_GENERATED ${PROJECT_BINARY_DIR}/packaging)
set(TOLMERIN_ICO ${TOLMERIN_GENERATED}/tolmerin.ico)

find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_custom_command(
    OUTPUT ${TOLMERIN_GENERATED}/icons/256x256/apps/tolmerin.png ${TOLMERIN_ICO}
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/scripts/make-icon.py
        --theme ${TOLMERIN_GENERATED}/icons --ico ${TOLMERIN_ICO}
    DEPENDS ${PROJECT_SOURCE_DIR}/scripts/make-icon.py
    COMMENT "Drawing the icon in its sizes")
add_custom_target(tolmerin_icons ALL
    DEPENDS ${TOLMERIN_GENERATED}/icons/256x256/apps/tolmerin.png ${TOLMERIN_ICO})

install(DIRECTORY ${PROJECT_SOURCE_DIR}/fonts/ DESTINATION ${CMAKE_INSTALL_DATADIR}/tolmerin/fonts)

# Where the AppStream screenshots (packaging/screenshots) are published; the software centres fetch
# them from there. A packager who publishes them elsewhere sets this.
set(TOLMERIN_SCREENSHOTS_URL "https://tolmerin.org/screenshots" CACHE STRING
    "The web folder that holds window.png and window-pa.png of packaging/screenshots")
if(UNIX AND NOT APPLE)
    configure_file(${TOLMERIN_PACKAGING}/${TOLMERIN_APP_ID}.metainfo.xml
        ${TOLMERIN_GENERATED}/${TOLMERIN_APP_ID}.metainfo.xml @ONLY)
    foreach(page tolmerin.1 tolmerin-convert.1)
        configure_file(${TOLMERIN_PACKAGING}/${page} ${TOLMERIN_GENERATED}/${page} @ONLY)
        install(FILES ${TOLMERIN_GENERATED}/${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    endforeach()
    install(FILES ${TOLMERIN_PACKAGING}/${TOLMERIN_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${TOLMERIN_GENERATED}/${TOLMERIN_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    install(DIRECTORY ${TOLMERIN_GENERATED}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
    # Completion of options, encoding names and files by kind, where bash-completion looks.
    install(FILES ${TOLMERIN_PACKAGING}/tolmerin-convert.bash-completion
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME tolmerin-convert)

    # Debian's copyright and changelog, in the folder Debian names after the package.
    configure_file(${TOLMERIN_PACKAGING}/changelog ${TOLMERIN_GENERATED}/changelog @ONLY)
    install(FILES ${TOLMERIN_PACKAGING}/copyright ${TOLMERIN_GENERATED}/changelog
        DESTINATION ${TOLMERIN_DOCDIR})
    file(STRINGS ${TOLMERIN_PACKAGING}/changelog tolmerin_latest_entry LIMIT_COUNT 1)
    if(NOT tolmerin_latest_entry MATCHES "^tolmerin \\(${PROJECT_VERSION}\\) ")
        message(WARNING "packaging/changelog has no entry for version ${PROJECT_VERSION} on top")
    endif()
endif()

set(CPACK_PACKAGE_NAME tolmerin)
set(CPACK_PACKAGE_VENDOR "Tolmerin")
set(CPACK_PACKAGE_CONTACT "${TOLMERIN_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# One line a line of the .deb's description, which Debian wants under 80 columns.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Tolmerin converts Punjabi text in the Gurmukhi script between Unicode and the\n"
    "legacy 8-bit font encodings that offices still exchange (AnmolLipi, Asees, Joy,\n"
    "GurbaniLipi, Satluj and others), letter for letter and both ways.\n"
    "\n"
    "The window reads Word, PDF and image files (scanned pages through Tesseract),\n"
    "takes dictation and exports Word documents; the command-line converter\n"
    "tolmerin-convert does the same for files.")
set(CPACK_STRIP_FILES ON)
if(WIN32)
    include(TolmerinWindowsInstall)
else()
    set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_SECTION text)
    set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
    # Manual pages and the changelog gzipped in the package, as Debian's dh_compress does;
    # `cmake --install` leaves them plain.
    set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/compress-deb-docs.cmake)
    # Libraries come from dpkg-shlibdeps (which finds the project's own through the programs'
    # RUNPATH); these are data, plugins and fonts that no library names. Without a Gurmukhi font
    # the window draws boxes: Lohit's is small, and Noto's, which a desktop often has, does as well.
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS
        "tesseract-ocr-pan, tesseract-ocr-eng, fonts-lohit-guru | fonts-noto-core")
    if(QT_VERSION_MAJOR EQUAL 6)
        string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", qt6-qpa-plugins")
    endif()
    # fonts-noto-core: the faces of the Devanagari, Shahmukhi and Roman targets.
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-color-emoji, fonts-noto-core, gnome-keyring")
endif()
include(CPack)

if(TOLMERIN_BUILD_TESTS AND UNIX AND NOT APPLE)
    add_test(NAME install_layout
        COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-install.sh ${PROJECT_BINARY_DIR})
    set_tests_properties(install_layout PROPERTIES LABELS integration)
    # Root, the network and minutes: outside the default check, run by `make package-check`.
    add_test(NAME package_in_fresh_root
        COMMAND ${PROJECT_SOURCE_DIR}/scripts/package-check.sh ${PROJECT_BINARY_DIR})
    set_tests_properties(package_in_fresh_root PROPERTIES LABELS package RUN_SERIAL ON)
endif()
if(TOLMERIN_BUILD_TESTS AND WIN32 AND CMAKE_CROSSCOMPILING)
    # The installer in a fresh Wine prefix, held to the Linux build of the same tree (make
    # windows-package-check builds both): outside the default check, like the .deb's.
    add_test(NAME installer_in_fresh_prefix
        COMMAND ${PROJECT_SOURCE_DIR}/scripts/windows/package-check.sh ${PROJECT_BINARY_DIR}
            ${PROJECT_SOURCE_DIR}/build/release)
    set_tests_properties(installer_in_fresh_prefix PROPERTIES LABELS package RUN_SERIAL ON)
endif()
