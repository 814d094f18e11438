# Runs make_song_subset.py where it has nothing to cut from: a collection file
# that is missing, and one that holds no face of the family asked for. Each
# time the script must succeed and leave an empty subset.
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/texts.h "const char* kText = \"串口\";\n")

function(expect_empty_subset font face)
    set(out ${WORK}/song.ttf)
    file(WRITE ${out} "stale")
    execute_process(COMMAND ${PYTHON} ${SCRIPT} --font ${font} --face ${face}
                            --family "TQ8 Song" --output ${out} ${WORK}/texts.h
                    RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${font} / ${face}: the script failed (${status})")
    endif()
    file(SIZE ${out} size)
    if(NOT size EQUAL 0)
        message(FATAL_ERROR "${font} / ${face}: a subset of ${size} bytes, expected none")
    endif()
endfunction()

expect_empty_subset(${WORK}/no-such-collection.ttc "AR PL UMing CN")
if(EXISTS ${FONT})
    expect_empty_subset(${FONT} "No Such Family")
endif()
