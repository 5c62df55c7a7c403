# Shared helpers for the project's targets.

# zs_add_gtest(<name> SOURCES ... [LIBS ...] [ENV VAR=value ...] [TIMEOUT seconds])
# Builds a GoogleTest program and registers its tests with CTest. Every test
# runs on the offscreen platform, so widget tests need no display.
function(zs_add_gtest name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS;ENV" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} ZsTestSupport GTest::gtest GTest::gtest_main GTest::gmock)
  zs_warnings(${name})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  # gtest_discover_tests passes only the first entry of an ENVIRONMENT list
  # through; the test's own variables therefore go to env(1) in front of the
  # program (used for discovery and for every test).
  if(ARG_ENV)
    set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "/usr/bin/env;${ARG_ENV}")
  endif()
  set(env QT_QPA_PLATFORM=offscreen)
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "${env}" TIMEOUT ${ARG_TIMEOUT})
endfunction()

# zs_add_plugin(<target> SOURCES ... [LIBS ...])
# A viewer plug-in: a shared library in lib/zeltoscope/plugins that Ventrix
# loads and that plug-ins depending on it link against.
function(zs_add_plugin target)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${target} SHARED ${ARG_SOURCES})
  target_link_libraries(${target} PUBLIC ${ARG_LIBS})
  zs_warnings(${target})
  set_target_properties(${target} PROPERTIES
    LIBRARY_OUTPUT_DIRECTORY ${ZS_PLUGIN_OUTPUT_DIRECTORY}
    INSTALL_RPATH "$ORIGIN;$ORIGIN/../.."
    AUTOMOC ON AUTORCC ON)
  install(TARGETS ${target} LIBRARY DESTINATION ${ZS_PLUGIN_INSTALL_DIR})
endfunction()
