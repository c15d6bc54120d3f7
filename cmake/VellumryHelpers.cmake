# vellumry_add_test(<name> SOURCES <files...> [LIBRARIES <targets...>])
#
# One GoogleTest executable per folder of tests. Tests are listed when ctest
# runs (PRE_TEST), so building never has to execute test binaries.
function(vellumry_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE core ${ARG_LIBRARIES} vellumry_test_support GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}")
endfunction()
