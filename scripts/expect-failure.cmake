# Runs a command that must fail in one known way: end with exit status EXIT
# and print a line that matches MATCH (on either stream).  Any other end
# fails: success, another status (a usage error, a file it cannot read, a
# crash), or the right status without the message.  CTest's WILL_FAIL takes
# any non-zero status and PASS_REGULAR_EXPRESSION ignores the status: a test
# of a failure runs through this instead.
#
#   add_test(NAME ... COMMAND ${CMAKE_COMMAND} -DEXIT=1 "-DMATCH=\nFAIL: "
#            "-DCMD=program;arg;..." -P ${CMAKE_SOURCE_DIR}/scripts/expect-failure.cmake)
#
# MATCH is a CMake regular expression tried on the output, standard output
# then standard error, with a line end before each: "\nFAIL: " (a line end
# in the quoted argument) finds a line that starts with "FAIL: ".
if(NOT DEFINED EXIT OR NOT DEFINED MATCH OR NOT DEFINED CMD)
  message(FATAL_ERROR "usage: cmake -DEXIT=N -DMATCH=regex -DCMD=program;arg;... -P expect-failure.cmake")
endif()
execute_process(COMMAND ${CMD} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status STREQUAL EXIT OR NOT "\n${out}\n${err}" MATCHES "${MATCH}")
  message(FATAL_ERROR "expected exit status ${EXIT} and a line matching \"${MATCH}\"; "
                      "the command ended with ${status}:\n${out}${err}")
endif()
message("${out}${err}")
