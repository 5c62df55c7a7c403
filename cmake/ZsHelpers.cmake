# Shared helpers for the project's targets.

# zs_add_gtest(<name> SOURCES ... [LIBS ...] [ENV VAR=value ...] [TIMEOUT seconds])
# Builds a GoogleTest program and registers its tests with CTest. Every test
# runs on the offscreen platform, so widget tests need no display.
function(zs_add_gtest name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS;ENV" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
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

# zs_add_translations(<Name> <out-var>)
# Compiles translations/<Name>_{en,zh,ja,ko}.ts of the calling folder and
# puts the catalogues into a resource under /translation; <out-var> receives
# the sources to add to the plug-in.
function(zs_add_translations name out_var)
  find_package(Qt5 5.12 REQUIRED COMPONENTS Core LinguistTools)
  set(ts_files)
  foreach(lang en zh ja ko)
    list(APPEND ts_files ${CMAKE_CURRENT_SOURCE_DIR}/translations/${name}_${lang}.ts)
  endforeach()
  set_source_files_properties(${ts_files} PROPERTIES OUTPUT_LOCATION ${CMAKE_CURRENT_BINARY_DIR}/translation)
  qt5_add_translation(qm_files ${ts_files})
  set(qrc ${CMAKE_CURRENT_BINARY_DIR}/${name}Translations.qrc)
  set(qrc_text "<RCC>\n  <qresource prefix=\"/translation\">\n")
  foreach(qm IN LISTS qm_files)
    get_filename_component(qm_name ${qm} NAME)
    string(APPEND qrc_text "    <file alias=\"${qm_name}\">${qm}</file>\n")
  endforeach()
  string(APPEND qrc_text "  </qresource>\n</RCC>\n")
  file(CONFIGURE OUTPUT ${qrc} CONTENT "${qrc_text}" @ONLY)
  qt5_add_resources(qrc_sources ${qrc})
  set_source_files_properties(${qrc_sources} PROPERTIES SKIP_AUTORCC ON)
  set(${out_var} ${qm_files} ${qrc_sources} PARENT_SCOPE)
endfunction()
