# vellumry_register_tests(<executable> [LABELS <labels...>])
#
# Makes each case of a GoogleTest executable a ctest test of its own, listed
# when ctest runs (PRE_TEST), so building never has to execute test binaries.
# With VELLUMRY_TESTS_PER_EXECUTABLE the whole executable is one test instead:
# a sanitizer build then starts each program once rather than once a case,
# which is most of its test time. Labels let ctest run a group alone
# (ctest -L thread).
function(vellumry_register_tests name)
  cmake_parse_arguments(ARG "" "" "LABELS" ${ARGN})
  if(VELLUMRY_TESTS_PER_EXECUTABLE)
    add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}")
    if(ARG_LABELS)
      set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}")
    endif()
    return()
  endif()
  set(properties)
  if(ARG_LABELS)
    set(properties PROPERTIES LABELS "${ARG_LABELS}")
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
    ${properties})
endfunction()

# vellumry_add_test(<name> SOURCES <files...> [LIBRARIES <targets...>] [LABELS <labels...>])
#
# One GoogleTest executable per folder of tests, registered as above.
function(vellumry_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE core ${ARG_LIBRARIES} vellumry_test_support GTest::gtest GTest::gtest_main)
  vellumry_register_tests(${name} LABELS ${ARG_LABELS})
endfunction()
