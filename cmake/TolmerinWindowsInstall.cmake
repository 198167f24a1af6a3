# What a Windows installation holds beside the two programs in bin/: every DLL they load (Qt, the
# cross-built libraries, MinGW's runtime), found by walking their imports, and the Qt plugins the
# window needs, in the folders Qt looks for them beside the program; the Punjabi OCR data in
# share/tolmerin/tessdata. The DLLs come unstripped from their builds and are stripped here.
set(TOLMERIN_QT_PLUGINS
    platforms/qwindows.dll
    styles/qwindowsvistastyle.dll
    imageformats/qgif.dll
    imageformats/qico.dll
    imageformats/qjpeg.dll)
set(TOLMERIN_TESSDATA_SOURCE /usr/share/tesseract-ocr/5/tessdata/pan.traineddata)

foreach(plugin ${TOLMERIN_QT_PLUGINS})
    get_filename_component(folder ${plugin} DIRECTORY)
    install(FILES ${TOLMERIN_WINDOWS_PREFIX}/plugins/${plugin} DESTINATION ${CMAKE_INSTALL_BINDIR}/${folder})
endforeach()
install(FILES ${TOLMERIN_TESSDATA_SOURCE} DESTINATION ${CMAKE_INSTALL_DATADIR}/tolmerin/tessdata)

list(TRANSFORM TOLMERIN_QT_PLUGINS PREPEND ${TOLMERIN_WINDOWS_PREFIX}/plugins/ OUTPUT_VARIABLE tolmerin_plugin_paths)
install(CODE "
    set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
    set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
    set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND \"${CMAKE_OBJDUMP}\")
    file(GET_RUNTIME_DEPENDENCIES
        EXECUTABLES \"$<TARGET_FILE:tolmerin>\" \"$<TARGET_FILE:tolmerin-convert>\"
        MODULES ${tolmerin_plugin_paths}
        DIRECTORIES ${TOLMERIN_RUNTIME_DIRECTORIES}
        RESOLVED_DEPENDENCIES_VAR dlls
        UNRESOLVED_DEPENDENCIES_VAR system_dlls)
    # What is not found among the build's libraries is Windows' own (kernel32, user32, ...).
    foreach(dll \${dlls})
        file(INSTALL \${dll} DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    endforeach()
    file(GLOB installed_dlls \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/*.dll\"
        \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/*/*.dll\")
    foreach(dll \${installed_dlls})
        execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded \${dll} COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
")

# The installer: 64-bit (cmake/NSIS.template.in), into Program Files, a Start-menu entry for the
# window, and "Open with" for the files it reads.
set(CPACK_GENERATOR NSIS)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Tolmerin)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_PACKAGE_NAME Tolmerin)
set(CPACK_NSIS_DISPLAY_NAME Tolmerin)
set(CPACK_NSIS_MUI_ICON ${TOLMERIN_ICO})
set(CPACK_NSIS_MUI_UNIICON ${TOLMERIN_ICO})
set(CPACK_NSIS_INSTALLED_ICON_NAME bin\\\\tolmerin.exe)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_PACKAGE_EXECUTABLES tolmerin Tolmerin)
set(CPACK_SYSTEM_NAME win64)
set(tolmerin_open_with "Software\\\\Classes\\\\Applications\\\\tolmerin.exe")
string(CONCAT CPACK_NSIS_EXTRA_INSTALL_COMMANDS
    "WriteRegStr HKLM '${tolmerin_open_with}' 'FriendlyAppName' 'Tolmerin'\n"
    "WriteRegStr HKLM '${tolmerin_open_with}\\\\shell\\\\open\\\\command' '' '\"$INSTDIR\\\\bin\\\\tolmerin.exe\" \"%1\"'\n"
    "WriteRegStr HKLM '${tolmerin_open_with}\\\\SupportedTypes' '.docx' ''\n"
    "WriteRegStr HKLM '${tolmerin_open_with}\\\\SupportedTypes' '.pdf' ''\n"
    "WriteRegStr HKLM 'Software\\\\Classes\\\\.docx\\\\OpenWithList\\\\tolmerin.exe' '' ''\n"
    "WriteRegStr HKLM 'Software\\\\Classes\\\\.pdf\\\\OpenWithList\\\\tolmerin.exe' '' ''\n")
string(CONCAT CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS
    "DeleteRegKey HKLM '${tolmerin_open_with}'\n"
    "DeleteRegKey HKLM 'Software\\\\Classes\\\\.docx\\\\OpenWithList\\\\tolmerin.exe'\n"
    "DeleteRegKey HKLM 'Software\\\\Classes\\\\.pdf\\\\OpenWithList\\\\tolmerin.exe'\n")
