# Shared settings of the two shared libraries: every .cpp below the given folders, one precompiled header.
function(qex_shared_library target)
  cmake_parse_arguments(ARG "" "PCH" "FOLDERS" ${ARGN})
  set(sources)
  foreach(folder IN LISTS ARG_FOLDERS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  add_library(${target} SHARED ${sources})
  target_link_libraries(${target} PUBLIC QEXPlatform)
  target_precompile_headers(${target} PRIVATE ${ARG_PCH})
endfunction()

# Compiles the data files of resources/ that match the pattern with one of the build's data compilers
# (its usage: <compiler> <output.cpp> <file>...) into a source of the target.
function(qex_compile_data target compiler pattern output comment)
  file(GLOB inputs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/${pattern})
  set(compiled ${CMAKE_CURRENT_BINARY_DIR}/${output})
  add_custom_command(
    OUTPUT ${compiled}
    COMMAND ${compiler} ${compiled} ${inputs}
    DEPENDS ${compiler} ${inputs}
    COMMENT ${comment}
    VERBATIM)
  target_sources(${target} PRIVATE ${compiled})
endfunction()
