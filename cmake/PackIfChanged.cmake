# cmake -DTOOL=... -DFOLDER=... -DBUNDLE=... -DRECORD=... -P PackIfChanged.cmake
#
# Generators decide at build time which files they write, so the build cannot list a bundle's inputs beforehand. They
# also write their files again whenever they are rebuilt, so the bundle is packed again only when what the folder
# holds differs from what it was packed from: RECORD lists each file with its digest, after the layout of the bundle.

file(GLOB_RECURSE inputs RELATIVE ${FOLDER} ${FOLDER}/*)
list(SORT inputs)
# How the tool lays the files out, so that a change to it packs every bundle again.
set(contents "layout 2: compressed formats stored as they are\n")
foreach(input IN LISTS inputs)
    file(SHA256 ${FOLDER}/${input} digest)
    string(APPEND contents "${digest} ${input}\n")
endforeach()

if(EXISTS ${BUNDLE} AND EXISTS ${RECORD})
    file(READ ${RECORD} packed)
    if(packed STREQUAL contents)
        return()
    endif()
endif()

cmake_path(GET FOLDER FILENAME name)
message(STATUS "Packing ${name}")
file(REMOVE ${RECORD})
execute_process(COMMAND ${TOOL} pack ${FOLDER} ${BUNDLE} COMMAND_ERROR_IS_FATAL ANY)
file(WRITE ${RECORD} "${contents}")
