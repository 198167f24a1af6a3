# SPDX-License-Identifier: GPL-3.0-or-later
# Run at install time: puts beside the programs every DLL that they and the given Qt plugins load,
# found in the build's runtime folders, and strips them. Expects tolmerin_executables,
# tolmerin_plugins, tolmerin_runtime_directories, tolmerin_bindir, tolmerin_objdump and
# tolmerin_strip to be set.
set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND ${tolmerin_objdump})

# CMake looks for a Windows DLL by its name in lower case, which a Linux file system tells apart
# from Qt6Core.dll: the search goes through links named in lower case.
set(lower_case_folder ${CMAKE_CURRENT_BINARY_DIR}/runtime-dlls)
file(REMOVE_RECURSE ${lower_case_folder})
file(MAKE_DIRECTORY ${lower_case_folder})
foreach(folder ${tolmerin_runtime_directories})
    file(GLOB dlls ${folder}/*.dll)
    foreach(dll ${dlls})
        get_filename_component(name ${dll} NAME)
        string(TOLOWER ${name} name)
        if(NOT EXISTS ${lower_case_folder}/${name})
            file(CREATE_LINK ${dll} ${lower_case_folder}/${name} SYMBOLIC)
        endif()
    endforeach()
endforeach()

file(GET_RUNTIME_DEPENDENCIES
    EXECUTABLES ${tolmerin_executables}
    MODULES ${tolmerin_plugins}
    DIRECTORIES ${lower_case_folder}
    RESOLVED_DEPENDENCIES_VAR dlls
    UNRESOLVED_DEPENDENCIES_VAR system_dlls)
# What is not found among the build's libraries is Windows' own (kernel32, user32, ...).
set(destination ${CMAKE_INSTALL_PREFIX}/${tolmerin_bindir})
foreach(dll ${dlls})
    file(REAL_PATH ${dll} library)
    file(INSTALL ${library} DESTINATION ${destination})
endforeach()

file(GLOB_RECURSE installed_dlls ${destination}/*.dll)
foreach(dll ${installed_dlls})
    execute_process(COMMAND ${tolmerin_strip} --strip-unneeded ${dll} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
