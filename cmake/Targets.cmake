# Declares the library `name` from every source file under `folder`, except a program's Main.cpp.
#
# Components register themselves from their own files, which a linker would drop from an archive. So a library is a
# set of objects, all of which reach whatever links it. Further settings go on `<name>_objects`.
function(nookwood_library name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
    add_library(${name}_objects OBJECT ${sources})
    target_link_libraries(${name}_objects ${ARGN})
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${name}_objects $<TARGET_OBJECTS:${name}_objects>)
endfunction()
