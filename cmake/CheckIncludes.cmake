# Fails when a file under SOURCES includes a library that comes after its own.
#
#     cmake -DSOURCES=src -P CheckIncludes.cmake
cmake_minimum_required(VERSION 3.25)

set(libraries engine core assets data windows episode lobby tutorials shell)

file(GLOB_RECURSE files RELATIVE ${SOURCES} ${SOURCES}/*.h ${SOURCES}/*.cpp)
foreach(file IN LISTS files)
    string(REGEX MATCH "^[^/]*" library ${file})
    list(FIND libraries ${library} rank)
    if(rank EQUAL -1)
        message(SEND_ERROR "${file} is in none of the libraries: ${libraries}")
        continue()
    endif()

    file(STRINGS ${SOURCES}/${file} includes REGEX "^[ \t]*#[ \t]*include")
    foreach(include IN LISTS includes)
        string(REGEX MATCH "([\"<])(([^/\">]*)[^\">]*)" ignored "${include}")
        set(path "${CMAKE_MATCH_2}")
        list(FIND libraries "${CMAKE_MATCH_3}" included_rank)
        if(included_rank GREATER rank)
            message(SEND_ERROR "${file} includes ${path}, which comes after ${library}")
        elseif((CMAKE_MATCH_1 STREQUAL "\"" AND included_rank EQUAL -1) OR path MATCHES "\\.\\./")
            message(SEND_ERROR "${file} includes ${path}, which is no path from a library's name down")
        endif()
    endforeach()
endforeach()
