# Warnings for every target of ours; applied through tq8_set_warnings().
add_library(tq8_warnings INTERFACE)
target_compile_options(tq8_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow=local)
if(TQ8_WARNINGS_AS_ERRORS)
    target_compile_options(tq8_warnings INTERFACE -Werror)
endif()

if(TQ8_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()
