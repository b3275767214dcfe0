# Registers one CTest test per GoogleTest suite of a test program: the test
# runs the program with --gtest_filter=<suite>.* (every case of the suite in
# one process).  CTest reads this when it reads the build folder's tests,
# through the file fw_add_suite_tests (top CMakeLists.txt) writes, which
# sets FW_SUITES_EXE (the test program), FW_SUITES_TARGET (its target name)
# and FW_SUITES_ENV (the tests' ENVIRONMENT) first.  The program is asked
# for its suites each time, so the tests follow every rebuild.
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
# ("Suite." or "Suite.  # TypeParam = ..."); its cases follow, indented.
string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ ]+)\\.")
    set(name "${FW_SUITES_TARGET}/${CMAKE_MATCH_1}")
    add_test("${name}" "${FW_SUITES_EXE}" "--gtest_filter=${CMAKE_MATCH_1}.*")
    set_tests_properties("${name}" PROPERTIES ENVIRONMENT "${FW_SUITES_ENV}")
  endif()
endforeach()
