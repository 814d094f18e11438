# cmake -DTQ8_SOURCE_DIR=... -DPROJECT_DIR=... -DWORK_DIR=... -DGENERATOR=...
#       -DCXX=... -P address_test.cmake
# Fails with a message when the project does not build or its program holds
# other addresses than it was given.

# Quotes, backslashes (one at the very end), question marks that would make
# trigraphs, a semicolon, line ends and a non-ASCII text.
set(maker [=[http://maker.example/a"b"\c\\d?e??=f??/;g]=])
set(second "C:\\温度\\\"x\"\r\nhttp://x?y=\\")

file(REMOVE_RECURSE ${WORK_DIR})

# After each step: stops with the step's output when it failed.
macro(expect_done what)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${what} failed (${result}):\n${out}")
    endif()
endmacro()

# The addresses stand in arguments of their own: a list would split them at
# the semicolon.
execute_process(COMMAND ${CMAKE_COMMAND} -S ${PROJECT_DIR} -B ${WORK_DIR}/build -G ${GENERATOR}
                        -DCMAKE_CXX_COMPILER=${CXX} -DTQ8_SOURCE_DIR=${TQ8_SOURCE_DIR}
                        "-DTQ8_MAKER_URL=${maker}" "-DTQ8_SECOND_URL=${second}"
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
expect_done("configuring")
execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK_DIR}/build
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
expect_done("building")
execute_process(COMMAND ${WORK_DIR}/build/write_addresses ${WORK_DIR}/maker.out ${WORK_DIR}/second.out
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
expect_done("the program")

foreach(name maker second)
    file(READ ${WORK_DIR}/${name}.out held HEX)
    string(HEX "${${name}}" given)
    if(NOT held STREQUAL given)
        message(FATAL_ERROR "the ${name} address is held as ${held}, not ${given} (hexadecimal)")
    endif()
endforeach()
