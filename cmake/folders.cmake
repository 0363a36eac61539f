# Each folder of the tree is one target, made of every source file in and below it.

# Sets `result` to the C++ sources in and below `folder`.
function(orvane_sources result folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(orvane_add_subdirectories)
  foreach(folder IN LISTS ARGN)
    add_subdirectory(${folder})
  endforeach()
endfunction()

# orvane_platform_folder(NAME [LIBRARIES library...])
# The current folder as `platform_NAME`, a piece of liborvane-platform.so.
function(orvane_platform_folder name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" LIBRARIES)
  orvane_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
  add_library(platform_${name} OBJECT ${sources})
  target_link_libraries(platform_${name} PRIVATE ${arg_LIBRARIES})
  target_link_libraries(orvane-platform PRIVATE platform_${name})
endfunction()

# orvane_library_folder(NAME [USES folder...] [LIBRARIES library...])
# The current folder as `orvane_NAME`, a piece of liborvane.so that builds on the folders it uses.
function(orvane_library_folder name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;LIBRARIES")
  orvane_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
  list(TRANSFORM arg_USES PREPEND orvane_)
  add_library(orvane_${name} STATIC ${sources})
  target_link_libraries(orvane_${name} PUBLIC orvane-platform ${arg_USES} PRIVATE ${arg_LIBRARIES})
  target_link_libraries(orvane PRIVATE orvane_${name})
endfunction()

# orvane_test_folder(NAME [LIBRARIES library...])
# The current folder as the test program `NAME_tests`.
function(orvane_test_folder name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" LIBRARIES)
  orvane_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
  add_executable(${name}_tests ${sources})
  target_link_libraries(${name}_tests PRIVATE test_support GTest::gmock_main ${arg_LIBRARIES})
  set_target_properties(${name}_tests PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests/bin)
  add_test(NAME ${name} COMMAND ${name}_tests --gtest_brief=1)
endfunction()
