# Two rows of table A under one id must fail the build, the compiler naming
# the table and the id: a copy of rules/common/table_a_rows.h with row 490
# given the id of row 6 is compiled in place of the real one with
# rules/common/listed_rows.cpp, the file that checks the ids.
#
#   cmake -DREPO=source -DCXX=compiler -DWORK=dir -P duplicate_row_id.cmake
set(table ${REPO}/rules/common/table_a_rows.h)
file(READ ${table} text)
string(REPLACE "{ 490, both," "{   6, both," edited "${text}")
if(edited STREQUAL text)
  message(FATAL_ERROR "no row 490 in ${table}")
endif()
file(WRITE ${WORK}/rules/common/table_a_rows.h "${edited}")
execute_process(COMMAND ${CXX} -std=c++20 -fsyntax-only -I${WORK} -I${REPO}
                        ${REPO}/rules/common/listed_rows.cpp
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(status EQUAL 0)
  message(FATAL_ERROR "two rows of table A with the id 6 compiled")
endif()
if(NOT "${out}${err}" MATCHES "IdsUnique<rulerows::table_a_rows, 6>")
  message(FATAL_ERROR "the compiler's message names neither the table nor the id:\n${out}${err}")
endif()
message("${err}")
