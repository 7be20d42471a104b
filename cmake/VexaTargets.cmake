# Shared compile settings and the helpers that define one library per top-level folder.

add_library(vexa_options INTERFACE)
target_compile_options(vexa_options INTERFACE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
# GCC 12 reports -Wrestrict for `"text" + std::string` when optimising: a known false positive inside libstdc++.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(vexa_options INTERFACE -Wno-restrict)
endif()
target_compile_definitions(vexa_options INTERFACE VEXA_VERSION="${PROJECT_VERSION}"
  VEXA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
if(VEXA_SANITIZE)
  target_compile_options(vexa_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined)
  target_link_options(vexa_options INTERFACE -fsanitize=address,undefined)
endif()

# vexa_library(<target> <folder> [DEPS ...]): a static library of every source under <folder>.
# Types register themselves through static registrars, so executables link the project's libraries whole
# (vexa_link_whole); the libraries name only outside packages as DEPS, never each other.
set(VEXA_EMPTY_SOURCE "${CMAKE_BINARY_DIR}/vexa_empty.cpp")
file(WRITE "${VEXA_EMPTY_SOURCE}" "// A library whose folder has no sources yet.\n")
function(vexa_library target folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${folder}/*.cpp")
  if(NOT sources)
    set(sources "${VEXA_EMPTY_SOURCE}")
  endif()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${target} PUBLIC vexa_options ${ARG_DEPS})
endfunction()

# Links libraries whole so that static registrars in otherwise unreferenced objects are kept.
function(vexa_link_whole target)
  foreach(lib IN LISTS ARGN)
    target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${lib}>")
  endforeach()
endfunction()
