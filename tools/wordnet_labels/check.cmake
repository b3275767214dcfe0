# Runs one of the label tools into a folder of the build and compares what it
# wrote with the committed files, byte for byte: a committed file that the
# tool no longer writes as it stands fails the test.
#
#   cmake -DPYTHON=python3 -DTOOL=generate.py -DWORDNET=/usr/share/wordnet
#         -DREPO=<source folder> -DOUT=<build folder> -DFILES=a,b,...
#         -P tools/wordnet_labels/check.cmake
#
# FILES are paths in the repository, separated by commas.
if(NOT PYTHON)
  message(FATAL_ERROR "python3 was not found when the build was set up; the label tools need it "
                      "(scripts/setup-deps.sh installs it).")
endif()
file(REMOVE_RECURSE ${OUT})
get_filename_component(here ${CMAKE_CURRENT_LIST_FILE} DIRECTORY)
execute_process(COMMAND ${PYTHON} ${here}/${TOOL} --wordnet ${WORDNET} --repo ${REPO} --out ${OUT}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${TOOL} failed (${status}):\n${output}")
endif()
string(REPLACE "," ";" files "${FILES}")
set(differ "")
foreach(f ${files})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${REPO}/${f} ${OUT}/${f}
                  RESULT_VARIABLE same)
  if(NOT same EQUAL 0)
    string(APPEND differ "\n  ${f}: diff -u ${REPO}/${f} ${OUT}/${f}")
  endif()
endforeach()
if(differ)
  message(FATAL_ERROR "not as tools/wordnet_labels/${TOOL} writes them now:${differ}\n"
                      "Mend the tool, or run it (tools/wordnet_labels/README.md) and commit "
                      "what it writes.")
endif()
message(STATUS "${TOOL}: every file as committed")
