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
  # Not position-independent: a sanitised program carries millions of relocations (its globals' redzones, the
  # coverage tables), which as a PIE every start of it applied anew, and which took a quarter of its size.
  target_link_options(vexa_options INTERFACE -fsanitize=address,undefined -no-pie)
endif()
# The fuzzer's coverage, for the project's libraries and the harnesses only: one sanitised build serves the test
# suites and the harnesses, and only the harnesses link libFuzzer (its `main`). A test program runs the coverage hooks
# as the sanitizer runtime's empty defaults.
add_library(vexa_fuzz_coverage INTERFACE)
if(VEXA_FUZZ)
  target_compile_options(vexa_fuzz_coverage INTERFACE -fsanitize=fuzzer-no-link)
endif()
# vexa_fuzz_covered(<target>): the target's sources get the fuzzer's coverage, through the launcher that keeps clang 14
# from failing on coroutines under it (see cmake/covered-compile.sh).
function(vexa_fuzz_covered target)
  target_link_libraries(${target} PRIVATE vexa_fuzz_coverage)
  if(VEXA_FUZZ AND VEXA_SANITIZE)
    set_property(TARGET ${target} PROPERTY CXX_COMPILER_LAUNCHER "${PROJECT_SOURCE_DIR}/cmake/covered-compile.sh")
  endif()
endfunction()

# The outside headers that nearly every source includes, directly or through the engine's headers: parsing them
# was most of a compile. Each library and suite precompiles them once (VEXA_PCH); a source still includes what it
# uses, as if they were not there.
set(VEXA_PCH_HEADERS <algorithm> <array> <chrono> <cmath> <coroutine> <cstddef> <cstdint> <functional> <map> <memory>
  <optional> <string> <string_view> <typeindex> <unordered_map> <utility> <variant> <vector> <glm/glm.hpp>
  <glm/gtc/matrix_transform.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json.hpp> <tl/expected.hpp>)
# vexa_precompile(<target> [HEADERS...]): the target's sources see VEXA_PCH_HEADERS and HEADERS precompiled. A
# target of a few sources would spend more on the precompiling than it saves, and gets none.
function(vexa_precompile target)
  get_target_property(sources ${target} SOURCES)
  list(LENGTH sources count)
  if(VEXA_PCH AND count GREATER 4)
    target_precompile_headers(${target} PRIVATE ${VEXA_PCH_HEADERS} ${ARGN})
  endif()
endfunction()

# The folder graph of cmake/layers.txt: VEXA_LAYERS (folders, bottom first), VEXA_LINKS_<folder> (the folders it
# links) and vexa_layer_target(<out> <folder>) (its library's name: game/core -> vexa_game_core).
function(vexa_layer_target out folder)
  string(REPLACE "/" "_" name "${folder}")
  set(${out} "vexa_${name}" PARENT_SCOPE)
endfunction()

file(STRINGS "${PROJECT_SOURCE_DIR}/cmake/layers.txt" vexa_layer_lines)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/cmake/layers.txt")
set(VEXA_LAYERS "")
foreach(line IN LISTS vexa_layer_lines)
  string(REGEX REPLACE "#.*" "" line "${line}")
  if(NOT line MATCHES "^[ \t]*([^: \t]+)[ \t]*:(.*)$")
    continue()
  endif()
  set(folder "${CMAKE_MATCH_1}")
  string(STRIP "${CMAKE_MATCH_2}" links)
  separate_arguments(links UNIX_COMMAND "${links}")
  list(APPEND VEXA_LAYERS "${folder}")
  set(VEXA_LINKS_${folder} ${links})
endforeach()

# Types register themselves through static registrars and static libraries drop unreferenced objects, so every
# link between the project's libraries keeps the whole archive.
function(vexa_link_whole target)
  foreach(lib IN LISTS ARGN)
    target_link_libraries(${target} PUBLIC "$<LINK_LIBRARY:WHOLE_ARCHIVE,${lib}>")
  endforeach()
endfunction()

# vexa_layer_library(<folder> [SOURCES ...] [DEPS ...]): the folder's static library (every source under it unless
# SOURCES are given), linked to the libraries of the folders it links in the graph and to outside packages (DEPS).
set(VEXA_EMPTY_SOURCE "${CMAKE_BINARY_DIR}/vexa_empty.cpp")
file(WRITE "${VEXA_EMPTY_SOURCE}" "// A library whose folder has no sources yet.\n")
function(vexa_layer_library folder)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  if(NOT folder IN_LIST VEXA_LAYERS)
    message(FATAL_ERROR "${folder} is not a folder of cmake/layers.txt")
  endif()
  vexa_layer_target(target "${folder}")
  if(ARG_SOURCES)
    set(sources ${ARG_SOURCES})
  else()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${folder}/*.cpp")
  endif()
  if(NOT sources)
    set(sources "${VEXA_EMPTY_SOURCE}")
  endif()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${target} PUBLIC vexa_options ${ARG_DEPS})
  vexa_fuzz_covered(${target})
  vexa_precompile(${target})
  foreach(linked IN LISTS VEXA_LINKS_${folder})
    vexa_layer_target(dep "${linked}")
    vexa_link_whole(${target} ${dep})
  endforeach()
endfunction()
