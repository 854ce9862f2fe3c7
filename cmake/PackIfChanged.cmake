# cmake -DTOOL=... -DFOLDER=... -DBUNDLE=... -P PackIfChanged.cmake
#
# Generators decide at build time which files they write, so the build cannot list a bundle's inputs beforehand.

file(GLOB_RECURSE inputs LIST_DIRECTORIES true ${FOLDER}/*)
foreach(input IN LISTS inputs)
    if("${input}" IS_NEWER_THAN "${BUNDLE}")
        execute_process(COMMAND ${TOOL} pack ${FOLDER} ${BUNDLE} COMMAND_ERROR_IS_FATAL ANY)
        break()
    endif()
endforeach()
