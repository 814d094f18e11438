# Warnings for every target of ours: each links tq8_warnings (PRIVATE).
add_library(tq8_warnings INTERFACE)
target_compile_options(tq8_warnings INTERFACE -Wall -Wextra -Wpedantic)
# The shadowing of one local by another; clang (the fuzz build) spells it otherwise.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(tq8_warnings INTERFACE -Wshadow=local)
else()
    target_compile_options(tq8_warnings INTERFACE -Wshadow-uncaptured-local)
endif()
# g++ 12 at -O3 reports overlapping copies inside std::string's own operator+
# that cannot happen (GCC bug 105329); the warning says nothing about our code.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(tq8_warnings INTERFACE -Wno-restrict)
endif()
if(TQ8_WARNINGS_AS_ERRORS)
    target_compile_options(tq8_warnings INTERFACE -Werror)
endif()

if(TQ8_SANITIZE OR TQ8_FUZZ)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()
# The fuzz build: every library compiled for libFuzzer's coverage; only the
# fuzz targets link the fuzzer itself (fuzz/CMakeLists.txt).
if(TQ8_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "TQ8_FUZZ needs clang (libFuzzer); configure with CXX=clang++ CC=clang")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
