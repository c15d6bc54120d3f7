# vellumry_add_test(<name> SOURCES <files...> [LIBRARIES <targets...>] [LABELS <labels...>])
#
# One GoogleTest executable per folder of tests. Tests are listed when ctest
# runs (PRE_TEST), so building never has to execute test binaries. Labels let
# ctest run a group alone (ctest -L thread).
function(vellumry_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE core ${ARG_LIBRARIES} vellumry_test_support GTest::gtest GTest::gtest_main)
  set(properties)
  if(ARG_LABELS)
    set(properties PROPERTIES LABELS "${ARG_LABELS}")
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
    ${properties})
endfunction()
