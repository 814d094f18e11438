# Warnings for every target of ours: each links tq8_warnings (PRIVATE).
add_library(tq8_warnings INTERFACE)
target_compile_options(tq8_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow=local)
# g++ 12 at -O3 reports overlapping copies inside std::string's own operator+
# that cannot happen (GCC bug 105329); the warning says nothing about our code.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(tq8_warnings INTERFACE -Wno-restrict)
endif()
if(TQ8_WARNINGS_AS_ERRORS)
    target_compile_options(tq8_warnings INTERFACE -Werror)
endif()

if(TQ8_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()
