# How a folder becomes a library or a program.
#
#   morvana_library(engine-render LINKS engine-scene engine-image PACKAGES glesv2 sdl2)
#
# Every source in the folder and its sub-folders is compiled. LINKS names our own libraries, which the public headers
# may include; PACKAGES (pkg-config names) and USES (linker names or imported targets) name third-party libraries,
# which only the sources may. OPTIMISED is for number crunching that is too slow to use in an unoptimised build.

set(MORVANA_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory>
    <optional> <set> <span> <stdexcept> <string> <string_view> <unordered_map> <unordered_set> <variant> <vector>
    <fmt/format.h> <engine/scene/Scene.h> <engine/scene/Task.h> <engine/scene/Template.h> <engine/scene/WiredEvent.h>)

# A precompiled header for other targets to reuse. It names its checkout, so it is never cached; and it is huge, so the
# cache is given a constant checksum for it and hashes the headers that it was made from instead.
function(morvana_precompile name)
    file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    set_target_properties(${name} PROPERTIES CXX_COMPILER_LAUNCHER "")
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_compile_definitions(${name} PRIVATE FMT_SHARED)
    target_precompile_headers(${name} PRIVATE ${ARGN})
    foreach(ending gch pch)
        file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${name}.dir/cmake_pch.hxx.${ending}.sum CONTENT ${name})
    endforeach()
endfunction()

morvana_precompile(precompiled ${MORVANA_COMMON_HEADERS})

function(morvana_configure_target target)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "OPTIMISED;FLAT;OWN_PRECOMPILED_HEADER" "" "LINKS;PACKAGES;USES")
    if(ARG_FLAT)
        file(GLOB sources CONFIGURE_DEPENDS *.cpp)
    else()
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    endif()
    target_sources(${target} PRIVATE ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${ARG_LINKS} PRIVATE ${ARG_USES})
    foreach(package IN LISTS ARG_PACKAGES)
        pkg_check_modules(package-${package} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${package})
        target_link_libraries(${target} PRIVATE PkgConfig::package-${package})
    endforeach()
    if(ARG_OPTIMISED)
        target_compile_options(${target} PRIVATE -O2)
    elseif(NOT ARG_OWN_PRECOMPILED_HEADER)
        target_precompile_headers(${target} REUSE_FROM precompiled)
    endif()
endfunction()

function(morvana_library name)
    add_library(${name} STATIC)
    morvana_configure_target(${name} ${ARGN})
    cmake_parse_arguments(PARSE_ARGV 1 ARG "OPTIMISED;FLAT;OWN_PRECOMPILED_HEADER" "" "LINKS;PACKAGES;USES")
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    set(flat "")
    if(ARG_FLAT)
        set(flat FLAT)
    endif()
    list(JOIN ARG_LINKS " " links)
    list(JOIN ARG_PACKAGES " " packages)
    list(JOIN ARG_USES " " uses)
    set_property(GLOBAL APPEND_STRING PROPERTY MORVANA_LIBRARIES "${name}\t${folder}\t${flat}\t${links}\t${packages} ${uses}\n")
endfunction()

# Writes build/PRESET/libraries.txt, which lists every library with its folder, links and packages for scripts/layers.
# Call it once every library is made.
function(morvana_write_libraries)
    get_property(libraries GLOBAL PROPERTY MORVANA_LIBRARIES)
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/libraries.txt CONTENT "${libraries}" @ONLY)
endfunction()

function(morvana_program name)
    add_executable(${name} ${PROJECT_SOURCE_DIR}/cmake/LeakSuppressions.cpp)
    morvana_configure_target(${name} ${ARGN})
endfunction()

# Adds every direct sub-folder of `folder` that has a CMakeLists.txt, and lists their names in MORVANA_ADDED.
function(morvana_add_subdirectories folder)
    file(GLOB lists CONFIGURE_DEPENDS ${folder}/*/CMakeLists.txt)
    set(added "")
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH directory)
        cmake_path(GET directory FILENAME name)
        add_subdirectory(${directory})
        list(APPEND added ${name})
    endforeach()
    set(MORVANA_ADDED ${added} PARENT_SCOPE)
endfunction()
