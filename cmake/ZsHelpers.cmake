# Shared helpers for the project's targets.

# The tests that need a real display run their command on a virtual X server
# of their own through ZS_XVFB_RUN (tests/support/xvfb-run.sh: xvfb-run's
# arguments, safe when CTest starts many at once); unset without Xvfb.
find_program(ZS_XVFB Xvfb)
find_program(ZS_XAUTH xauth)
find_program(ZS_MCOOKIE mcookie)
if(ZS_XVFB AND ZS_XAUTH AND ZS_MCOOKIE)
  set(ZS_XVFB_RUN ${CMAKE_SOURCE_DIR}/tests/support/xvfb-run.sh)
else()
  unset(ZS_XVFB_RUN)
endif()

# libfaketime moves the wall clock of a test program while it runs: tests of
# what a wall clock set back or jumping forward does (an NTP step). Without
# it those tests skip, saying why.
find_library(ZS_LIBFAKETIME NAMES libfaketime.so.1
  PATHS /usr/lib/x86_64-linux-gnu/faketime /usr/lib/aarch64-linux-gnu/faketime /usr/lib/faketime /usr/lib64/faketime
  NO_DEFAULT_PATH)

# zs_add_wall_clock_test(<name> <target> <gtest filter>)
# Runs the tests of a GoogleTest program that the filter selects once more,
# under libfaketime: the wall clock follows the offset written to the file
# named by FAKETIME_TIMESTAMP_FILE (tests/support/ZsTest/WallClock.h), the
# monotonic clock stays the machine's. Where libfaketime is missing, the run
# is registered all the same and its tests skip.
function(zs_add_wall_clock_test name target filter)
  set(env QT_QPA_PLATFORM=offscreen)
  if(ZS_LIBFAKETIME)
    set(file ${CMAKE_CURRENT_BINARY_DIR}/${name}.faketime)
    # Timed waits on the monotonic clock (Qt's) stay as they are.
    list(APPEND env LD_PRELOAD=${ZS_LIBFAKETIME} FAKETIME_TIMESTAMP_FILE=${file} FAKETIME_NO_CACHE=1
      DONT_FAKE_MONOTONIC=1 FAKETIME_FORCE_MONOTONIC_FIX=0)
  endif()
  # The program's own variables (zs_add_gtest's ENV, the plug-in tests'
  # folders) come first.
  get_target_property(emulator ${target} CROSSCOMPILING_EMULATOR)
  if(NOT emulator)
    set(emulator /usr/bin/env)
  endif()
  add_test(NAME ${name} COMMAND ${emulator} ${env} $<TARGET_FILE:${target}> --gtest_filter=${filter})
  # A sanitizer's runtime must be the first library loaded, before the
  # preloaded clock: the sanitizer runs leave these tests out.
  set_tests_properties(${name} PROPERTIES TIMEOUT 600 RESOURCE_LOCK zelto_gige_loopback
    SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]" LABELS no-sanitizer)
endfunction()

# zs_add_gtest(<name> SOURCES ... [LIBS ...] [ENV VAR=value ...] [TIMEOUT seconds])
# Builds a GoogleTest program and registers its tests with CTest. Every test
# runs on the offscreen platform, so widget tests need no display. A test's
# time-out only ends a hang: it is set for two cores shared by six tests and
# a CPU burner, where a test runs several times slower than alone.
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
    set(ARG_TIMEOUT 600)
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

# zs_add_plugin_camera_test(<name> SOURCES ... LIBS ... PLUGINS <targets> [STUBS <name=version>...])
# A test program that loads real plug-ins (and stand-in plug-ins named by
# STUBS, e.g. Hubrix=1.2.3) through the plug-in manager, with emulated and
# fake GigE cameras, in a network namespace of its own where the system
# permits it (see platform/zelto/tests/gige/GigETestSupport.h). The plug-in
# folder is passed as ZS_TEST_PLUGINS.
function(zs_add_plugin_camera_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;PLUGINS;STUBS" ${ARGN})
  include(${PROJECT_SOURCE_DIR}/platform/ventrix/tests/fixtures/Fixtures.cmake)
  set(fx ${CMAKE_BINARY_DIR}/tests/${name}_plugins)
  add_executable(${name} ${ARG_SOURCES})
  foreach(stub IN LISTS ARG_STUBS)
    string(REPLACE "=" ";" parts ${stub})
    list(GET parts 0 stubName)
    list(GET parts 1 stubVersion)
    zs_ventrix_fixture(${stubName} DIR ${fx} TARGET ${name}_stub_${stubName}
      JSON "{ \"Name\": \"${stubName}\", \"Version\": \"${stubVersion}\", \"CompatVersion\": \"1.0.0\" }")
    add_dependencies(${name} ${name}_stub_${stubName})
  endforeach()
  target_link_libraries(${name} PRIVATE ZsTestSupport ${ARG_LIBS} GTest::gtest)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/platform/zelto/tests)
  zs_warnings(${name})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests
    CROSSCOMPILING_EMULATOR "/usr/bin/env;QT_QPA_PLATFORM=offscreen;XDG_CONFIG_HOME=${CMAKE_CURRENT_BINARY_DIR}/${name}_config;ZS_TEST_PLUGINS=${fx};ZS_SCREENSHOTS=${CMAKE_BINARY_DIR}/tests")
  if(ZELTO_ARV_FAKE_CAMERA)
    target_compile_definitions(${name} PRIVATE ZELTO_ARV_FAKE_CAMERA="${ZELTO_ARV_FAKE_CAMERA}")
  endif()
  foreach(p IN LISTS ARG_PLUGINS)
    add_dependencies(${name} ${p})
    add_custom_command(TARGET ${name} POST_BUILD
      COMMAND ${CMAKE_COMMAND} -E make_directory ${fx}
      COMMAND ${CMAKE_COMMAND} -E create_symlink $<TARGET_FILE:${p}> ${fx}/$<TARGET_FILE_NAME:${p}>)
  endforeach()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT 600 RESOURCE_LOCK zelto_gige_loopback ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# zs_add_fuzz_target(<name> SOURCES ... CORPUS <folder> [LIBS ...] [INCLUDES <folders>...]
#                    [DEFINES <definitions>...] [COVER <targets>...] [ENV VAR=value ...])
# A fuzz target: SOURCES define LLVMFuzzerTestOneInput (and may define
# LLVMFuzzerInitialize). Always built as <name>_replay, a plain program that
# feeds every file of CORPUS to the entry point, registered as the test
# <name>.corpus: inputs that once found a fault stay in the suite, under any
# compiler and under the sanitizer build. With ZS_WITH_FUZZ (clang) also
# built as <name>, the libFuzzer program (in bin/), with the COVER targets
# instrumented so that their coverage guides it:
#   build-fuzz/bin/<name> -max_total_time=600 <corpus folder copy>
# In a fuzz build the COVER targets carry the fuzzer's coverage hooks, which
# the sanitizer runtimes define: every program links one (a shared library
# covered is loaded by tests and tools too, not only by the fuzzers).
if(ZS_WITH_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "ZS_WITH_FUZZ needs clang (libFuzzer): -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++")
  endif()
  add_link_options(-fsanitize=fuzzer-no-link)
endif()

function(zs_add_fuzz_target name)
  cmake_parse_arguments(ARG "" "CORPUS" "SOURCES;LIBS;INCLUDES;DEFINES;COVER;ENV" ${ARGN})
  if(NOT ARG_CORPUS)
    message(FATAL_ERROR "zs_add_fuzz_target(${name}): CORPUS is required")
  endif()
  get_filename_component(corpus ${ARG_CORPUS} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  add_executable(${name}_replay ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/tests/support/fuzz/FuzzReplay.cpp)
  target_compile_definitions(${name}_replay PRIVATE ZS_FUZZ_REPLAY=1)
  zs_warnings(${name}_replay)
  # The driver's weak LLVMFuzzerInitialize must not share a unity file with
  # the target's definition (GCC then warns that its address is never null).
  set_target_properties(${name}_replay PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests
    UNITY_BUILD OFF)
  add_test(NAME ${name}.corpus COMMAND /usr/bin/env QT_QPA_PLATFORM=offscreen ${ARG_ENV}
    $<TARGET_FILE:${name}_replay> ${corpus})
  set_tests_properties(${name}.corpus PROPERTIES TIMEOUT 600 LABELS fuzz-corpus)
  if(ZS_WITH_FUZZ)
    # Once the whole project is read, so that a covered library may come
    # from a folder added after the target's.
    foreach(covered IN LISTS ARG_COVER)
      cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY [[${PROJECT_SOURCE_DIR}]] CALL target_compile_options [[${covered}]] PRIVATE -fsanitize=fuzzer-no-link)")
      # A shared precompiled header is built without the instrumentation,
      # which clang refuses to mix with it.
      cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY [[${PROJECT_SOURCE_DIR}]] CALL set_target_properties [[${covered}]] PROPERTIES DISABLE_PRECOMPILE_HEADERS ON)")
    endforeach()
    add_executable(${name} ${ARG_SOURCES})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
  endif()
  # The replay and the fuzzer are built alike.
  foreach(program ${name}_replay ${name})
    if(TARGET ${program})
      target_link_libraries(${program} PRIVATE ${ARG_LIBS} ZsTestSupport)
      if(ARG_INCLUDES)
        target_include_directories(${program} PRIVATE ${ARG_INCLUDES})
      endif()
      if(ARG_DEFINES)
        target_compile_definitions(${program} PRIVATE ${ARG_DEFINES})
      endif()
    endif()
  endforeach()
endfunction()
