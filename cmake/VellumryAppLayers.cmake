# Each layer of the application reaches headers only through an include root
# of its own, as the core's layers do, so that a layer including a header of
# a layer it does not link fails to build.
#
# vellumry_app_layer_root(<target> <folder>) gives <target> a root holding a
# link "app/<folder>" to the source folder app/<folder>.
function(vellumry_app_layer_root target folder)
  set(root "${PROJECT_BINARY_DIR}/app-include/${target}")
  get_filename_component(parent "${root}/app/${folder}" DIRECTORY)
  file(MAKE_DIRECTORY "${parent}")
  file(CREATE_LINK "${PROJECT_SOURCE_DIR}/app/${folder}" "${root}/app/${folder}" SYMBOLIC)
  target_include_directories(${target} PUBLIC "${root}")
endfunction()

# vellumry_app_header_root(<target> <folder> [<header>...]) gives <target> a
# root holding a link to each header directly in app/<folder>, or only to the
# headers named, and none of its subfolders: the platform's interfaces are
# reachable without its Qt implementation, and a screen's small library of
# interfaces without the screen. (Named headers get a root of another name:
# an older build tree may hold a link to the whole folder under the first.)
function(vellumry_app_header_root target folder)
  set(headers ${ARGN})
  if(headers)
    set(root "${PROJECT_BINARY_DIR}/app-include/${target}.headers")
  else()
    set(root "${PROJECT_BINARY_DIR}/app-include/${target}")
  endif()
  set(dir "${root}/app/${folder}")
  file(MAKE_DIRECTORY "${dir}")
  if(NOT headers)
    file(GLOB headers CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}/app/${folder}"
         "${PROJECT_SOURCE_DIR}/app/${folder}/*.h")
  endif()
  foreach(header IN LISTS headers)
    file(CREATE_LINK "${PROJECT_SOURCE_DIR}/app/${folder}/${header}" "${dir}/${header}" SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC "${root}")
endfunction()
