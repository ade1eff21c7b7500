# glob_sources(<variable> <folder>...): every C++ source below the folders.
function(glob_sources variable)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# add_layer(<name> FOLDERS <folder>... [ABOVE <layer>])
#
# A layer's include path holds links to its own folders and to those of the layers above it, and
# nothing else, so an include in the wrong direction does not compile.
function(add_layer name)
    cmake_parse_arguments(LAYER "" "ABOVE" "FOLDERS" ${ARGN})
    glob_sources(sources ${LAYER_FOLDERS})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} OBJECT ${sources})

    set(view ${PROJECT_BINARY_DIR}/layers/${name})
    file(MAKE_DIRECTORY ${view})
    foreach(folder ${LAYER_FOLDERS})
        file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${view}/${folder} SYMBOLIC)
    endforeach()
    target_include_directories(${name} PUBLIC ${view})
    target_link_libraries(${name} PUBLIC ${LAYER_ABOVE})
endfunction()
