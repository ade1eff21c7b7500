find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(TINYXML2 REQUIRED IMPORTED_TARGET tinyxml2)
pkg_check_modules(RAPIDJSON REQUIRED IMPORTED_TARGET RapidJSON)

# Debian's Python modules belong to this interpreter, whichever comes first on the path.
find_program(PELMORANK_PYTHON python3 HINTS /usr/bin REQUIRED)

# Only the JDK's header is needed: a VM that hosts the library hands itself over.
file(GLOB jdk_includes /usr/lib/jvm/default-java/include /usr/lib/jvm/*/include)
find_path(JNI_INCLUDE_DIR jni.h HINTS ${jdk_includes})

# use_jni(<source>...): the sources that include the JDK's header, where there is one. Only they see
# it, so that a JDK installed or taken away rebuilds them and nothing else.
function(use_jni)
    if(JNI_INCLUDE_DIR)
        set_property(SOURCE ${ARGN} APPEND PROPERTY COMPILE_DEFINITIONS PELMORANK_HAS_JNI)
        set_property(SOURCE ${ARGN} APPEND PROPERTY COMPILE_OPTIONS
            -isystem${JNI_INCLUDE_DIR} -isystem${JNI_INCLUDE_DIR}/linux)
    endif()
endfunction()
