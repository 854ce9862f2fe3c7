# Language level, warnings, and the tools that keep builds short.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

add_compile_options(-pthread -Wall -Wextra -Werror -Wno-missing-field-initializers)
add_link_options(-pthread -Wl,--as-needed)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # The optimiser of g++ 12 raises these on sound standard-library code.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow
                        -Wno-stringop-overread -Wno-free-nonheap-object -fpch-preprocess -fpch-deps)
    # Collecting garbage is a fifth of its time, and copies every page of the precompiled header.
    add_compile_options(--param=ggc-min-heapsize=786432)
else()
    add_compile_options(-Wno-missing-braces -Wno-unused-lambda-capture -fsized-deallocation)
    # By default the header is also named by its absolute path, which would keep a second checkout from the cache.
    set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -Xclang -include-pch -Xclang <PCH_FILE>)
endif()

# Compiles for the diagnostics alone, with no object files, so that nothing can be archived or linked: scripts/compile.
option(MORVANA_SYNTAX_ONLY "Only check that every source compiles" OFF)
if(MORVANA_SYNTAX_ONLY)
    add_compile_options(-fsyntax-only)
endif()

find_program(MORVANA_CCACHE ccache)
if(MORVANA_CCACHE)
    # Paths are hashed relative to the checkout, so that a second checkout hits the cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_PCH_EXTSUM=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${MORVANA_CCACHE})
endif()

find_program(MORVANA_MOLD mold)
if(MORVANA_MOLD)
    add_link_options(-fuse-ld=mold)
    # Thin archives without an index cost nothing to make, and mold needs no more.
    set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcST <TARGET> <OBJECTS>")
    set(CMAKE_CXX_ARCHIVE_FINISH "")
endif()

find_package(PkgConfig REQUIRED)
