# Runs class_legend.py over a copy of the README with one edit, which must
# make the check fail in one known way (scripts/expect-failure.cmake: exit
# status EXIT and a line matching MATCH):
#
#   cmake -DPYTHON=python3 -DBIN=build/bin -DREADME=README.md -DWORK=dir
#         "-DFROM=regex" "-DTO=text" -DEXIT=1 "-DMATCH=regex" "-DTEXTS=a.txt;b.txt"
#         -P class_legend_fault.cmake
#
# FROM and TO are a CMake regular expression and its replacement.
file(READ ${README} text)
string(REGEX REPLACE "${FROM}" "${TO}" edited "${text}")
if(edited STREQUAL text)
  message(FATAL_ERROR "\"${FROM}\" changes nothing in ${README}")
endif()
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/README.md "${edited}")
set(CMD ${PYTHON} ${CMAKE_CURRENT_LIST_DIR}/class_legend.py ${BIN} ${WORK}/README.md ${TEXTS})
include(${CMAKE_CURRENT_LIST_DIR}/../../scripts/expect-failure.cmake)
