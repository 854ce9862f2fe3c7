# Content is run from build/PRESET/share, where the written files and the generated ones meet.

set(MORVANA_SHARE ${CMAKE_BINARY_DIR}/share)

# Keeps share/`destination` in step with the folder `source`. Makes the target stage-NAME (NAME: the last component of
# `destination`) and the stamp file share/NAME.staged, for commands that must run again when a file changes.
function(morvana_stage source destination)
    cmake_path(ABSOLUTE_PATH source)
    cmake_path(GET destination FILENAME name)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${source} ${source}/*)

    set(record ${CMAKE_BINARY_DIR}/staged-${name}.txt)
    if(EXISTS ${record})
        file(READ ${record} removed)
        list(REMOVE_ITEM removed ${files})
        foreach(file IN LISTS removed)
            file(REMOVE ${MORVANA_SHARE}/${destination}/${file})
        endforeach()
    endif()
    file(CONFIGURE OUTPUT ${record} CONTENT "${files}")

    list(TRANSFORM files PREPEND ${source}/)
    add_custom_command(OUTPUT ${MORVANA_SHARE}/${name}.staged
        COMMAND ${CMAKE_COMMAND} -E copy_directory ${source} ${MORVANA_SHARE}/${destination}
        COMMAND ${CMAKE_COMMAND} -E touch ${MORVANA_SHARE}/${name}.staged
        DEPENDS ${files} ${record}
        COMMENT "Staging ${destination}")
    add_custom_target(stage-${name} ALL DEPENDS ${MORVANA_SHARE}/${name}.staged)
endfunction()

# Lists in `result` the targets of `folder` and of all folders added below it.
function(morvana_list_targets result folder)
    get_directory_property(targets DIRECTORY ${folder} BUILDSYSTEM_TARGETS)
    get_directory_property(children DIRECTORY ${folder} SUBDIRECTORIES)
    foreach(child IN LISTS children)
        morvana_list_targets(below ${child})
        list(APPEND targets ${below})
    endforeach()
    set(${result} ${targets} PARENT_SCOPE)
endfunction()

# Makes the target pack-NAME, which keeps share/`bundle` in step with share/`folder` once the targets ARGN are built.
function(morvana_pack folder bundle)
    cmake_path(GET folder FILENAME name)
    add_custom_target(pack-${name} ALL
        COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:morvana-tool> -DFOLDER=${MORVANA_SHARE}/${folder}
                -DBUNDLE=${MORVANA_SHARE}/${bundle} -DRECORD=${CMAKE_BINARY_DIR}/packed-${name}.txt
                -P ${PROJECT_SOURCE_DIR}/cmake/PackIfChanged.cmake
        COMMENT "Checking whether ${name} has changed since it was packed")
    add_dependencies(pack-${name} morvana-tool ${ARGN})
endfunction()
