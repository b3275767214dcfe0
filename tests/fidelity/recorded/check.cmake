# Runs fidelity_check over each recording of the examples (replay.sh writes
# the recording back as the program's output) and checks what it says under
# each sentence against verdicts.txt; then checks that the examples written
# as right English (right.txt) all count as meant, nothing lost, and that
# the check fails when it cannot read its lexicon.
#   cmake -DCHECK=path/to/fidelity_check -DDIR=this/folder -P check.cmake
set(recordings morvelw-key13 morvelw-key1 quiblexw-key13 quiblexw-key1 morvelw-key13-G quiblexw-key13-G)
foreach(rec ${recordings})
  if(rec MATCHES "-G$")
    set(input ${DIR}/parsing-off.txt)
  else()
    set(input ${DIR}/examples.txt)
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E env FW_RECORDED=${DIR}/${rec}.txt
                          ${CHECK} --no-loss --top 0 --show 1000 ${DIR}/replay.sh ${input}
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  # Every recording loses words or marks: the check must say so and fail.
  if(NOT rc EQUAL 1 OR NOT out MATCHES "\nFAIL: [0-9]+ words and marks of the input did not come back")
    message(FATAL_ERROR "${rec}: the check did not fail on what was lost (exit ${rc}):\n${out}${err}")
  endif()
  set(out_${rec} "${out}")
endforeach()

file(STRINGS ${DIR}/verdicts.txt lines)
foreach(line IN LISTS lines)
  if(line MATCHES "^#" OR line STREQUAL "")
    continue()
  endif()
  string(FIND "${line}" " | " bar)
  string(SUBSTRING "${line}" 0 ${bar} sentence)
  math(EXPR from "${bar} + 3")
  string(SUBSTRING "${line}" ${from} -1 note)
  set(met 0)
  foreach(rec ${recordings})
    set(out "${out_${rec}}")
    string(FIND "${out}" "\n+ ${sentence}\n" at)
    if(at EQUAL -1)
      continue()
    endif()
    math(EXPR at "${at} + 1")
    string(SUBSTRING "${out}" ${at} -1 rest)
    # The notes under the sentence end at the next sentence or at the summary.
    string(FIND "${rest}" "\n- " next)
    if(next EQUAL -1)
      string(FIND "${rest}" "\nlost:" next)
    endif()
    string(SUBSTRING "${rest}" 0 ${next} notes)
    string(FIND "${notes}\n" "\n    ${note}\n" found)
    if(found EQUAL -1)
      message(FATAL_ERROR "${rec}: under \"${sentence}\" the check should say \"${note}\"; it says:\n${notes}")
    endif()
    math(EXPR met "${met} + 1")
  endforeach()
  if(met EQUAL 0)
    message(FATAL_ERROR "no recording writes \"${sentence}\"")
  endif()
endforeach()

execute_process(COMMAND ${CMAKE_COMMAND} -E env FW_RECORDED=${DIR}/right.txt
                        ${CHECK} --no-loss --min-words 100 --min-sentences 100 --show 100
                        ${DIR}/replay.sh ${DIR}/examples.txt
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "right English not counted as meant (exit ${rc}):\n${out}${err}")
endif()

# Without its lexicon the check cannot judge: it says so and fails.
execute_process(COMMAND ${CMAKE_COMMAND} -E env FW_RECORDED=${DIR}/right.txt
                        ${CHECK} --lexicon ${DIR}/no-such-folder ${DIR}/replay.sh ${DIR}/examples.txt
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 2 OR NOT err MATCHES "the lexicon cannot be read: cannot read .*/no-such-folder/index.noun")
  message(FATAL_ERROR "a missing lexicon was not reported (exit ${rc}):\n${out}${err}")
endif()
