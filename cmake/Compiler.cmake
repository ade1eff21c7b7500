set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Nothing overrides the shared library's functions, so the compiler may inline them.
add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -fno-semantic-interposition)
add_compile_options(-Wno-missing-field-initializers)

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # g++ 12 sees overlapping copies in plain std::string concatenation.
    add_compile_options(-Wno-restrict)
endif()

if(PELMORANK_WERROR OR DEFINED ENV{CI})
    add_compile_options(-Werror)
endif()

if(PELMORANK_SANITIZERS)
    add_compile_options(-fsanitize=${PELMORANK_SANITIZERS} -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${PELMORANK_SANITIZERS})
endif()

if(PELMORANK_SANITIZERS MATCHES "address")
    # The options that every program gives the address sanitizer, whoever starts it. They must be
    # in the program itself: the runtime finds its own defaults before any library's.
    add_library(address_sanitizer_options OBJECT
                ${CMAKE_CURRENT_LIST_DIR}/AddressSanitizerOptions.cpp)
    link_libraries($<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:address_sanitizer_options>)
endif()

if(PELMORANK_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
