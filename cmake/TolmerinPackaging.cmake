# What `cmake --install` lays out beside the two programs, and the .deb CPack makes of it.
# Linux gets a desktop entry, AppStream metadata, the icon theme's sizes and manual pages;
# every platform gets the fonts folder and, for the window's resource file on Windows, an .ico;
# Windows gets the DLLs, Qt's plugins, the OCR data and an NSIS installer.
include(GNUInstallDirs)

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
endif()

set(CPACK_PACKAGE_NAME tolmerin)
set(CPACK_PACKAGE_VENDOR "Tolmerin")
set(CPACK_PACKAGE_CONTACT "Tolmerin developers <tolmerin@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Converts Punjabi text in the Gurmukhi script between Unicode and the legacy 8-bit font "
    "encodings (AnmolLipi, Asees, Joy, GurbaniLipi, Satluj and others), reads Word, PDF and "
    "image files, takes dictation and exports Word documents.")
set(CPACK_STRIP_FILES ON)
if(WIN32)
    include(TolmerinWindowsInstall)
else()
    set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_SECTION text)
    # Libraries come from dpkg-shlibdeps; these are data and plugins no library names.
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "tesseract-ocr-pan")
    if(QT_VERSION_MAJOR EQUAL 6)
        string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", qt6-qpa-plugins")
    endif()
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-lohit-guru, fonts-noto-color-emoji, gnome-keyring")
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
