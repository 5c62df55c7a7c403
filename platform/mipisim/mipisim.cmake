# The simulated capture device: a library preloaded into a process
# (LD_PRELOAD) that adds simulated /dev/video* capture nodes of the camera
# module's kernel driver. Configured by MIPISIM_DEVICES (see src/SimConfig.h).
add_library(mipisim SHARED
  src/Preload.cpp
  src/SimConfig.cpp
  src/SimNode.cpp
  src/ModuleHardware.cpp
)
target_include_directories(mipisim PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/src)
target_link_libraries(mipisim PRIVATE Ap1302Sim ${CMAKE_DL_LIBS})
set_target_properties(mipisim PROPERTIES
  LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib
  CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
zs_warnings(mipisim)

# What a test puts in LD_PRELOAD to run on the simulated device. Under
# Address- or ThreadSanitizer the sanitizer's shared runtime has to come
# first in the preload list (clang's AddressSanitizer runtime is linked
# shared for this, cmake/ZsSanitizers.cmake, except in a fuzz build; clang's
# ThreadSanitizer runtime is part of each program).
set(_zs_mipisim_preload ${CMAKE_BINARY_DIR}/lib/libmipisim.so)
if(ZS_SHARED_ASAN_RUNTIME)
  set(_zs_mipisim_preload "${ZS_SHARED_ASAN_RUNTIME}:${_zs_mipisim_preload}")
elseif(ZS_SANITIZE MATCHES "address|thread" AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  if(ZS_SANITIZE MATCHES "address")
    set(_zs_san_runtime libasan.so)
  else()
    set(_zs_san_runtime libtsan.so)
  endif()
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${_zs_san_runtime}
    OUTPUT_VARIABLE _zs_san_path OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(_zs_mipisim_preload "${_zs_san_path}:${_zs_mipisim_preload}")
endif()
set_property(GLOBAL PROPERTY ZS_MIPISIM_PRELOAD "${_zs_mipisim_preload}")

zs_add_gtest(mipisim_tests
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tests/SimulatedDeviceTest.cpp
  ENV LD_PRELOAD=${_zs_mipisim_preload}
  TIMEOUT 300)
add_dependencies(mipisim_tests mipisim)

# The configuration text, fuzzed; its corpus is replayed in the suite.
zs_add_fuzz_target(mipisim_config_fuzz
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/SimConfigFuzz.cpp ${CMAKE_CURRENT_SOURCE_DIR}/src/SimConfig.cpp
  CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/mipisim_config_fuzz
  INCLUDES ${CMAKE_CURRENT_SOURCE_DIR}/src)
