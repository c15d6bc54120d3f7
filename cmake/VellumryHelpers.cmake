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

# Text files compiled into a target: `header` (a path such as
# "scripture/writer/PageScripts.h", reached from the target's own sources)
# holds one std::string_view per file in `namespace`, made again whenever a
# file changes. Page scripts stay .js files that editors and linters read.
set(VELLUMRY_EMBED_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/EmbedTextFiles.cmake")
function(vellumry_embed_text_files target header namespace)
  set(root "${CMAKE_CURRENT_BINARY_DIR}/embedded-${target}")
  set(output "${root}/${header}")
  set(inputs)
  foreach(file IN LISTS ARGN)
    list(APPEND inputs "${CMAKE_CURRENT_SOURCE_DIR}/${file}")
  endforeach()
  string(REPLACE ";" "|" joined "${inputs}")
  add_custom_command(
    OUTPUT "${output}"
    COMMAND "${CMAKE_COMMAND}" "-DOUTPUT=${output}" "-DNAMESPACE=${namespace}" "-DINPUTS=${joined}"
            -P "${VELLUMRY_EMBED_SCRIPT}"
    DEPENDS ${inputs} "${VELLUMRY_EMBED_SCRIPT}"
    COMMENT "Embedding ${header}"
    VERBATIM)
  # The command lives in this folder; a target here runs it before the
  # target's sources, which may be defined in another folder, compile.
  string(MAKE_C_IDENTIFIER "${target}_${header}" generator)
  add_custom_target(${generator} DEPENDS "${output}")
  add_dependencies(${target} ${generator})
  target_include_directories(${target} PRIVATE "${root}")
endfunction()
