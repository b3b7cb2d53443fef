# quorix_add_gtest(<name> SOURCES <files...> LIBS <targets...> [GUI])
#
# Builds one GoogleTest executable. Plain tests are registered one ctest entry
# per test case; GUI tests run as one entry under the offscreen Qt platform,
# because listing their cases would already need a display. Every suite links
# the test support (the recording dialogs, the in-memory problem page).
include(GoogleTest)

function(quorix_add_gtest name)
  cmake_parse_arguments(ARG "GUI" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} quorix::test_support GTest::gtest GTest::gmock)
  if(NOT ARG_GUI)
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  target_compile_definitions(${name} PRIVATE QUORIX_TEST_BINARY_DIR="${CMAKE_CURRENT_BINARY_DIR}")
  if(ARG_GUI)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QPA_FONTDIR=/usr/share/fonts/truetype"
      LABELS gui)
  else()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
  endif()
endfunction()
