# Registers the CTest tests of a test program for the sanitizer build: one
# test per GoogleTest suite, which runs the program with
# --gtest_filter=<suite>.* (every case of the suite in one process), or,
# where FW_SUITES_BY_CASE is set, one test per case (--gtest_filter=
# <suite>.<case>).  CTest reads this when it reads the build folder's tests,
# through the file fw_add_suite_tests (top CMakeLists.txt) writes, which
# sets FW_SUITES_EXE (the test program), FW_SUITES_TARGET (its target name),
# FW_SUITES_ENV (the tests' ENVIRONMENT) and FW_SUITES_BY_CASE first.  The
# program is asked for its tests each time, so the tests follow every
# rebuild.
if(NOT EXISTS "${FW_SUITES_EXE}")
  # As gtest_discover_tests does: a test that fails and names what is missing.
  add_test("${FW_SUITES_TARGET}_NOT_BUILT" "${FW_SUITES_TARGET}_NOT_BUILT")
  return()
endif()
execute_process(COMMAND "${FW_SUITES_EXE}" --gtest_list_tests RESULT_VARIABLE status OUTPUT_VARIABLE listing
                ERROR_VARIABLE listing)
if(NOT status EQUAL 0)
  # The program cannot even list its tests (a fault when it starts): a test
  # that runs the listing again fails and shows why.
  add_test("${FW_SUITES_TARGET}_cannot_list" "${FW_SUITES_EXE}" --gtest_list_tests)
  return()
endif()
# A suite's line starts in the first column and ends its name with a dot
# ("Suite." or "Suite.  # TypeParam = ..."); its cases follow, indented by
# two blanks ("  Case" or "  Case/0  # GetParam() = ...").
string(REPLACE "\n" ";" lines "${listing}")
set(suite "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ ]+)\\.")
    set(suite "${CMAKE_MATCH_1}")
    if(NOT FW_SUITES_BY_CASE)
      set(name "${FW_SUITES_TARGET}/${suite}")
      add_test("${name}" "${FW_SUITES_EXE}" "--gtest_filter=${suite}.*")
      set_tests_properties("${name}" PROPERTIES ENVIRONMENT "${FW_SUITES_ENV}")
    endif()
  elseif(FW_SUITES_BY_CASE AND suite AND line MATCHES "^  ([^ ]+)")
    set(name "${FW_SUITES_TARGET}/${suite}.${CMAKE_MATCH_1}")
    add_test("${name}" "${FW_SUITES_EXE}" "--gtest_filter=${suite}.${CMAKE_MATCH_1}")
    set_tests_properties("${name}" PROPERTIES ENVIRONMENT "${FW_SUITES_ENV}")
  endif()
endforeach()
