# Runs the include check over the made-up build in fixture/ and expects it to refuse it,
# naming each of the faults planted there.
execute_process(COMMAND ${CMAKE_COMMAND} -DMANIFEST=${CMAKE_CURRENT_LIST_DIR}/fixture/manifest.cmake -P
                        ${CHECK} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(text "${out}${err}")
if(rc EQUAL 0)
    message(FATAL_ERROR "the check passed a build with planted faults:\n${text}")
endif()
foreach(expected
        "high/high.cpp: includes \"loose/loose.h\" of qv_loose, which qv_high does not link"
        "high/high.h: the header includes \"low/low.h\", so qv_high must link qv_low PUBLIC"
        "high/high.h: declares the global Shared_Count, already declared in low/low.h"
        "qv_high: links qv_unused, but nothing of it includes a header of qv_unused")
    string(FIND "${text}" "${expected}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the check did not report: ${expected}\nIt said:\n${text}")
    endif()
endforeach()
