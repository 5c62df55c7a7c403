# The GenTL producers: the header-only module framework and the two producer
# deliverables built from one code base with per-model data. The GenTL C
# header comes from platform/gentl (target GenTLHeaders).

# Boost, compiled into each producer so that it needs only the system's
# runtime and thread libraries. Only header-only parts are used (shared
# pointers, mutexes, timed mutexes, chrono): Debian's static archive of
# Boost.Thread is built position-dependent on some architectures and cannot
# go into a shared object, so the per-thread last error uses thread_local.
find_package(Threads REQUIRED)
find_path(ZS_BOOST_INCLUDE_DIR boost/shared_ptr.hpp REQUIRED)
add_library(ZsBoostStatic INTERFACE)
target_include_directories(ZsBoostStatic SYSTEM INTERFACE ${ZS_BOOST_INCLUDE_DIR})
target_link_libraries(ZsBoostStatic INTERFACE Threads::Threads)
target_compile_definitions(ZsBoostStatic INTERFACE
  BOOST_ALL_NO_LIB BOOST_THREAD_VERSION=4 BOOST_CHRONO_HEADER_ONLY BOOST_ERROR_CODE_HEADER_ONLY)

# The header-only module framework.
add_library(GenTLProducerBase INTERFACE)
target_include_directories(GenTLProducerBase INTERFACE ${CMAKE_CURRENT_SOURCE_DIR}/GenTLProducerBase)
target_link_libraries(GenTLProducerBase INTERFACE GenTLHeaders ZsBoostStatic ${CMAKE_DL_LIBS})

# The attribute that exports the GenTL functions from a producer: a compile
# definition of the targets that compile the export sources, so that every
# source of such a target declares the functions alike, whichever comes first
# in a unity batch.
set(ZS_GENTL_EXPORT [=[GC_IMPORT_EXPORT=extern "C" __attribute__((visibility("default")))]=])

# The code both producers share, compiled once.
add_library(ProducerMCM OBJECT
  src/ProducerMCM/GenTLLibraryExports.cpp
  src/ProducerMCM/GenTLPortEventExports.cpp
  src/ProducerMCM/GenTLDeviceExports.cpp
  src/ProducerMCM/GenTLStreamExports.cpp
  src/ProducerMCM/SystemMCM.cpp
  src/ProducerMCM/FileDataSource.cpp
  src/InterfaceMCM/InterfaceMCM.cpp
  src/InterfaceMCM/DeviceMCM.cpp
  src/InterfaceMCM/StreamMCM.cpp
  src/InterfaceMCM/CameraDevicePort.cpp
  src/InterfaceMCM/CameraConnection.cpp
  src/V4lXApi/V4lXTrace.cpp
  src/V4lXApi/DriverControls.cpp
  src/V4lXApi/Enumerator.cpp
  src/V4lXApi/StreamGrabber.cpp
  src/ModuleBus/McmLog.cpp
  src/ModuleBus/McmBridge.cpp
  src/ModuleBus/ModuleBusDevice.cpp
  src/ModuleBus/ModuleController.cpp
  src/runtime/Registers.cpp
  src/runtime/CameraState.cpp
)
target_include_directories(ProducerMCM PUBLIC
  ${CMAKE_CURRENT_SOURCE_DIR}/src/ProducerMCM
  ${CMAKE_CURRENT_SOURCE_DIR}/src/InterfaceMCM
  ${CMAKE_CURRENT_SOURCE_DIR}/src/V4lXApi
  ${CMAKE_CURRENT_SOURCE_DIR}/src/ModuleBus
  ${CMAKE_CURRENT_SOURCE_DIR}/src/runtime)
target_link_libraries(ProducerMCM PUBLIC GenTLProducerBase Ap1302Isp)
target_compile_definitions(ProducerMCM PRIVATE ${ZS_GENTL_EXPORT})
set_target_properties(ProducerMCM PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
zs_warnings(ProducerMCM)

# Build identity printed by a producer started as a program.
find_package(Git QUIET)
set(ZS_BUILD_COMMIT unknown)
set(ZS_BUILD_TAG untagged)
if(GIT_FOUND)
  execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --short=12 HEAD
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} OUTPUT_VARIABLE _commit
    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE _rc)
  if(_rc EQUAL 0 AND _commit)
    set(ZS_BUILD_COMMIT ${_commit})
  endif()
  execute_process(COMMAND ${GIT_EXECUTABLE} describe --tags --abbrev=0
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} OUTPUT_VARIABLE _tag
    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE _rc)
  if(_rc EQUAL 0 AND _tag)
    set(ZS_BUILD_TAG ${_tag})
  endif()
endif()
string(TIMESTAMP ZS_BUILD_DATE "%Y-%m-%d" UTC)

# The dynamic loader named in the producers' program header, so that a
# producer can be started directly.
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64)$")
  set(ZS_PROGRAM_INTERPRETER /lib/ld-linux-aarch64.so.1)
elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64)$")
  set(ZS_PROGRAM_INTERPRETER /lib64/ld-linux-x86-64.so.2)
else()
  message(FATAL_ERROR "No program interpreter known for ${CMAKE_SYSTEM_PROCESSOR}")
endif()

set(ZS_GENTL_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib/gentl)
set(ZS_PRODUCER_TARGETS "")

# zs_add_producer(<model>): one deliverable from the shared code and the model's data.
function(zs_add_producer model)
  set(model_dir ${CMAKE_CURRENT_SOURCE_DIR}/models/${model})
  include(${model_dir}/model.cmake)
  set(common_dir ${CMAKE_CURRENT_SOURCE_DIR}/models/common)
  # The device description: one template, the model's values from model.cmake.
  set(description ${CMAKE_CURRENT_BINARY_DIR}/models/${model}/genicam.xml)
  configure_file(${CMAKE_CURRENT_SOURCE_DIR}/models/genicam.xml.in ${description} @ONLY)
  set(files
    genicam.xml=${description}
    DeviceMCM.xml=${common_dir}/DeviceMCM.xml
    DataStreamMCM.xml=${common_dir}/DataStreamMCM.xml
    System.xml=${common_dir}/System.xml
    Interface.xml=${common_dir}/Interface.xml)
  set(depends "")
  foreach(pair IN LISTS files)
    string(REGEX REPLACE "^[^=]*=" "" path "${pair}")
    list(APPEND depends ${path})
  endforeach()
  set(embedded ${CMAKE_CURRENT_BINARY_DIR}/EmbeddedFiles_${model}.cpp)
  string(REPLACE ";" "\\;" files_arg "${files}")
  add_custom_command(OUTPUT ${embedded}
    COMMAND ${CMAKE_COMMAND} -DOUTPUT=${embedded} "-DFILES=${files_arg}"
            -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/EmbedFiles.cmake
    DEPENDS ${depends} ${CMAKE_CURRENT_SOURCE_DIR}/cmake/EmbedFiles.cmake
    COMMENT "Embedding the description files of ${model}")

  set(target ${ZS_MODEL_PRODUCER})
  add_library(${target} SHARED
    $<TARGET_OBJECTS:ProducerMCM>
    $<TARGET_OBJECTS:Ap1302Model_${model}>
    ${embedded}
    src/ProducerMCM/ProducerModel.cpp
    src/ProducerMCM/ProducerMain.cpp)
  target_link_libraries(${target} PRIVATE ProducerMCM)
  target_compile_definitions(${target} PRIVATE
    ZS_PRODUCER_MODEL="${ZS_MODEL_NAME}"
    ZS_PRODUCER_NAME="${ZS_MODEL_PRODUCER}"
    ZS_BUILD_TAG="${ZS_BUILD_TAG}"
    ZS_BUILD_COMMIT="${ZS_BUILD_COMMIT}"
    ZS_BUILD_DATE="${ZS_BUILD_DATE}"
    ZS_PROGRAM_INTERPRETER="${ZS_PROGRAM_INTERPRETER}")
  set_target_properties(${target} PROPERTIES
    PREFIX "" SUFFIX ".cti" OUTPUT_NAME ${ZS_MODEL_PRODUCER}
    LIBRARY_OUTPUT_DIRECTORY ${ZS_GENTL_OUTPUT_DIRECTORY}
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  # Only the GenTL functions are exported; the static Boost stays private;
  # the producer is never unloaded while threads may still reference it;
  # and it can be started as a program.
  target_link_options(${target} PRIVATE
    -Wl,--exclude-libs,ALL -Wl,-z,nodelete -Wl,-e,zs_producer_main
    -Wl,--version-script=${CMAKE_CURRENT_SOURCE_DIR}/src/ProducerMCM/exports.map)
  # Every symbol resolved at link time, except where a runtime is left to the
  # program that loads the producer: a sanitizer's (clang links none into a
  # shared library), also when its flags come in through CMAKE_CXX_FLAGS or
  # the linker flags, and the fuzzer's coverage hooks of a fuzz build.
  if(NOT ZS_SANITIZE AND NOT ZS_WITH_FUZZ
     AND NOT "${CMAKE_CXX_FLAGS} ${CMAKE_SHARED_LINKER_FLAGS}" MATCHES "-fsanitize=")
    target_link_options(${target} PRIVATE -Wl,--no-undefined)
  endif()
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/ProducerMCM/exports.map)
  zs_warnings(${target})
  install(TARGETS ${target} LIBRARY DESTINATION lib/gentl)
  set(ZS_PRODUCER_TARGETS ${ZS_PRODUCER_TARGETS} ${target} PARENT_SCOPE)
endfunction()

zs_add_producer(Alder5C)
zs_add_producer(Birch13C)

add_subdirectory(tests)

# The fuzz target over the exported functions, with the producer's own code
# compiled in (its coverage guides the fuzzer).
zs_add_fuzz_target(gentl_call_fuzzer
  SOURCES fuzz/GenTLCallFuzzer.cpp
    $<TARGET_OBJECTS:ProducerMCM>
    $<TARGET_OBJECTS:Ap1302Model_Alder5C>
    ${CMAKE_CURRENT_BINARY_DIR}/EmbeddedFiles_Alder5C.cpp
    src/ProducerMCM/ProducerModel.cpp
  CORPUS fuzz/gentl_call_fuzzer
  LIBS ProducerMCM
  DEFINES ZS_PRODUCER_MODEL="Alder5C" ZS_PRODUCER_NAME="vardek-alder5-imx8"
  COVER ProducerMCM Ap1302Model_Alder5C Ap1302Isp)
foreach(_fuzz gentl_call_fuzzer_replay gentl_call_fuzzer)
  if(TARGET ${_fuzz})
    add_dependencies(${_fuzz} vardek-alder5-imx8)
  endif()
endforeach()
