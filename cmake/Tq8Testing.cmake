include(GoogleTest)

# tq8_add_test(NAME <name> LABEL <unit|ui|e2e> SOURCES ... [LIBS ...] [TIMEOUT s] [LOCK res])
# One GoogleTest executable registered as one CTest test with a time-out, so a
# hang fails fast; LOCK names a resource that e2e tests must not share.
function(tq8_add_test)
    cmake_parse_arguments(T "" "NAME;LABEL;TIMEOUT;LOCK" "SOURCES;LIBS;ENV" ${ARGN})
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 60)
    endif()
    add_executable(${T_NAME} ${T_SOURCES})
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main tq8_warnings)
    add_test(NAME ${T_NAME} COMMAND ${T_NAME})
    set(env QT_QPA_PLATFORM=offscreen ${T_ENV} ${TQ8_SANITIZER_TEST_ENV})
    set_tests_properties(${T_NAME} PROPERTIES TIMEOUT ${T_TIMEOUT} LABELS ${T_LABEL} ENVIRONMENT "${env}")
    if(T_LOCK)
        set_tests_properties(${T_NAME} PROPERTIES RESOURCE_LOCK ${T_LOCK})
    endif()
endfunction()

# Under the sanitizers every test, and every program a test starts, ends at
# the first error it finds and reports leaks; only the font library's are
# suppressed (tests/lsan.supp).
if(TQ8_SANITIZE)
    set(TQ8_SANITIZER_TEST_ENV
        ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
        LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp
        UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1)
endif()
