# Optimisation and debug-information levels.
#
# Test programs are compiled at -O1 in the optimising configurations: the
# code they test (our libraries and plug-ins) keeps the configuration's level,
# while the tests themselves, mostly GoogleTest macros, tables of cases and
# lambdas, compile in about 70 % of the time at -O1 than at -O2 and run the
# same. zs_warnings() hands every target here; a program, or an object
# library of tests shared by programs, is a test program when GoogleTest is
# among its links.
#
# ZS_DEBUG_INFO=lines (the default) compiles with -g1 instead of -g: line
# tables and function names, enough for backtraces and the sanitizers'
# reports, without the variables' locations, whose tracking costs about a
# third of a compile. ZS_DEBUG_INFO=full gives a debugger the variables.
set(ZS_TEST_OPTIMISATION "-O1" CACHE STRING
    "Optimisation of the test programs in the optimising configurations (empty: the configuration's own)")
set(ZS_DEBUG_INFO "lines" CACHE STRING "Debug information: full (-g) or lines (-g1, line tables only)")
set_property(CACHE ZS_DEBUG_INFO PROPERTY STRINGS full lines)

if(ZS_DEBUG_INFO STREQUAL "lines")
  foreach(lang C CXX)
    foreach(config DEBUG RELWITHDEBINFO)
      string(REGEX REPLACE "(^| )-g( |$)" "\\1-g1\\2" CMAKE_${lang}_FLAGS_${config} "${CMAKE_${lang}_FLAGS_${config}}")
    endforeach()
  endforeach()
elseif(NOT ZS_DEBUG_INFO STREQUAL "full")
  message(FATAL_ERROR "ZS_DEBUG_INFO is full or lines, not '${ZS_DEBUG_INFO}'")
endif()

# The compile options that make <target>, a test program, use the test level.
function(zs_test_optimisation target)
  if(ZS_TEST_OPTIMISATION)
    target_compile_options(${target} PRIVATE $<$<NOT:$<CONFIG:Debug>>:${ZS_TEST_OPTIMISATION}>)
  endif()
endfunction()

function(_zs_code_levels_apply target)
  get_target_property(type ${target} TYPE)
  if(NOT type MATCHES "^(EXECUTABLE|OBJECT_LIBRARY)$")
    return()
  endif()
  _zs_pch_reach(${target} qt gtest)
  if(gtest)
    zs_test_optimisation(${target})
  endif()
endfunction()

# zs_code_levels(<target>): gives a test program the test level once the
# project is read and its links are complete (zs_warnings calls it).
function(zs_code_levels target)
  cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY [[${PROJECT_SOURCE_DIR}]] CALL _zs_code_levels_apply [[${target}]])")
endfunction()
