# Moves a pilot's files out of a build folder that the program ran from (varkel_install move), unless the
# folder was made new by this build's first configure and so holds nothing of a pilot's.
if(EXISTS "${FRESH_MARK}")
    return()
endif()
execute_process(COMMAND "${INSTALLER}" move "${DATA}" "${BUILD}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "The move of the pilot's files out of ${BUILD} failed (exit status ${status}).")
endif()
