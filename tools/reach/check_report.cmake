# Runs a rule-reach tool and checks what it wrote:
#   cmake -DTOOL=... -DREPORT=... -DTABLES=n -DACTS="table|row;..." \
#         -DFLOORS="table|rows;..." -DTEXTS="a;b" -P check_report.cmake
# The tool must end with status 0; its summary must have one well-formed
# line per table (TABLES of them: rows, then per key and for either key the
# rows that act and their share, none above the rows); each row named in
# ACTS ("table name|row number") must have acted with some key; each table
# named in FLOORS ("table name|rows") must have at least that many rows that
# act with either key; and every row of a rule table that never acted must
# have its verdict.
execute_process(COMMAND ${TOOL} --report ${REPORT} ${TEXTS}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${TOOL} ended with ${result}:\n${out}\n${err}")
endif()
file(READ ${REPORT} report)

# The summary: the lines after the heading "table rows ..." up to the first
# empty line.
string(REGEX MATCH "\ntable +rows[^\n]*\n(([^\n]+\n)+)\n" block "${report}")
if(NOT block)
  message(FATAL_ERROR "no summary in ${REPORT}")
endif()
set(lines "${CMAKE_MATCH_1}")
string(REGEX REPLACE "\n$" "" lines "${lines}")
string(REPLACE "\n" ";" lines "${lines}")
list(LENGTH lines n)
if(NOT n EQUAL TABLES)
  message(FATAL_ERROR "the summary has ${n} tables, not ${TABLES}:\n${block}")
endif()
set(either_counts "")
foreach(line IN LISTS lines)
  if(NOT line MATCHES "^([^ ].*[^ ]) +([0-9]+)( +[0-9]+ +[0-9]+\\.[0-9]%)( +[0-9]+ +[0-9]+\\.[0-9]%)( +[0-9]+ +[0-9]+\\.[0-9]%)$")
    message(FATAL_ERROR "a summary line is not well-formed: '${line}'")
  endif()
  set(rows ${CMAKE_MATCH_2})
  list(APPEND either_names "${CMAKE_MATCH_1}")
  foreach(cell "${CMAKE_MATCH_3}" "${CMAKE_MATCH_4}" "${CMAKE_MATCH_5}")
    string(REGEX MATCH "^ +([0-9]+)" ignored "${cell}")
    if(CMAKE_MATCH_1 GREATER rows)
      message(FATAL_ERROR "more rows act than the table has: '${line}'")
    endif()
  endforeach()
  # The last cell is "fire either".
  list(APPEND either_counts "${CMAKE_MATCH_1}")
endforeach()

# The floors: rows that act with either key, per table.
foreach(floor IN LISTS FLOORS)
  string(REPLACE "|" ";" parts "${floor}")
  list(GET parts 0 table)
  list(GET parts 1 least)
  list(FIND either_names "${table}" at)
  if(at LESS 0)
    message(FATAL_ERROR "no summary line for ${table}")
  endif()
  list(GET either_counts ${at} acting)
  if(acting LESS least)
    message(FATAL_ERROR "${table}: ${acting} rows act, fewer than the ${least} that acted before")
  endif()
endforeach()

# A verdict for every silent row of tables A, B and C (the rows are counted
# as list items: their ';' would split them).
string(REPLACE ";" "," rows_text "${report}")
string(REGEX MATCHALL "table [ABC] \\| [0-9]+ \\| [^\n]*\n    never: [^\n]*\n" silent "${rows_text}")
string(REGEX MATCHALL "table [ABC] \\| [0-9]+ \\| [^\n]*\n    never: [^\n]*\n    verdict: [^\n]+\n"
       judged "${rows_text}")
list(LENGTH silent n_silent)
list(LENGTH judged n_judged)
if(NOT n_silent EQUAL n_judged)
  message(FATAL_ERROR "${n_silent} silent rows in tables A, B and C, ${n_judged} with a verdict")
endif()
if(NOT report MATCHES "\nrows that never acted\n")
  message(FATAL_ERROR "no count of the silent rows in ${REPORT}")
endif()

# Rows known to act on the text.
foreach(act IN LISTS ACTS)
  string(REPLACE "|" ";" parts "${act}")
  list(GET parts 0 table)
  list(GET parts 1 row)
  string(REGEX REPLACE "([][.()+*?^$])" "\\\\\\1" table_re "${table}")
  if(NOT report MATCHES "\n${table_re} \\| ${row} \\| ([0-9]+) ([0-9]+) \\|")
    message(FATAL_ERROR "row ${row} of ${table} is not listed")
  endif()
  if(CMAKE_MATCH_1 EQUAL 0 AND CMAKE_MATCH_2 EQUAL 0)
    message(FATAL_ERROR "row ${row} of ${table} never acted on the text")
  endif()
endforeach()
message(STATUS "${out}")
