# The build's settings as the header tq8/build_settings.h.

# tq8_c_string(<out> <text>): text as it stands between the quotes of a C++
# string literal, so that the program gets every byte as it was given:
# backslash, double quote and line ends escaped, and each question mark, as a
# pair of them would read as a trigraph (which g++ warns of).
function(tq8_c_string out text)
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\"" "\\\"" text "${text}")
    string(REPLACE "?" "\\?" text "${text}")
    string(REPLACE "\n" "\\n" text "${text}")
    string(REPLACE "\r" "\\r" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# tq8_write_build_settings(<header>): writes the header from the values of
# TQ8_MAKER_URL, TQ8_SECOND_URL, TQ8_RESTART_GUARD and TQ8_RESET_GUARD.
function(tq8_write_build_settings header)
    tq8_c_string(TQ8_MAKER_URL_ESCAPED "${TQ8_MAKER_URL}")
    tq8_c_string(TQ8_SECOND_URL_ESCAPED "${TQ8_SECOND_URL}")
    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/tq8_build_settings.h.in ${header} @ONLY)
endfunction()
