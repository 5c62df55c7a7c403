# Tests of the camera SDK core. A minimal GenTL producer (tests/producer)
# is built as a .cti for the consumer tests.
zs_add_gtest(zelto_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/TestSupport.h
    ${CMAKE_CURRENT_LIST_DIR}/EnumerationTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FrameGeneratorTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/InstantCameraTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EmulatedFeaturesTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ColorChartEmulationTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FirmwareTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OpticsEmulationTest.cpp
  LIBS Zelto
  TIMEOUT 600)
target_include_directories(zelto_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../src)
# Firmware packages are written with libzip and checked with OpenSSL's SHA-256.
find_package(PkgConfig REQUIRED)
pkg_check_modules(ZS_TEST_LIBZIP REQUIRED IMPORTED_TARGET libzip)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
target_link_libraries(zelto_tests PRIVATE PkgConfig::ZS_TEST_LIBZIP OpenSSL::Crypto)

# The minimal GenTL producers: a working one, one that refuses to start and
# a hostile one (its copies lie as their file names say).
foreach(variant IN ITEMS good failing hostile)
  add_library(zelto_test_producer_${variant} MODULE
    ${CMAKE_CURRENT_LIST_DIR}/producer/TestProducer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../src/XmlBuilder.cpp)
  target_include_directories(zelto_test_producer_${variant} PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/../src)
  target_link_libraries(zelto_test_producer_${variant} PRIVATE GenTLHeaders Threads::Threads ${CMAKE_DL_LIBS})
  set_target_properties(zelto_test_producer_${variant} PROPERTIES
    PREFIX "" SUFFIX ".cti" OUTPUT_NAME "zelto_test_${variant}"
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/gentl/${variant})
  zs_warnings(zelto_test_producer_${variant})
endforeach()
target_compile_definitions(zelto_test_producer_failing PRIVATE TEST_PRODUCER_FAIL_INIT)
target_compile_definitions(zelto_test_producer_hostile PRIVATE TEST_PRODUCER_HOSTILE)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/tests/gentl/foreign)
file(WRITE ${CMAKE_BINARY_DIR}/tests/gentl/foreign/not_a_producer.cti "this is not a shared object\n")

zs_add_gtest(zelto_gentl_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/GenTLConsumerTest.cpp ${CMAKE_CURRENT_LIST_DIR}/HostileProducerTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DeliveryGuardTest.cpp
  LIBS Zelto
  TIMEOUT 300)
target_include_directories(zelto_gentl_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../src)
add_dependencies(zelto_gentl_tests zelto_test_producer_good zelto_test_producer_failing zelto_test_producer_hostile)
target_compile_definitions(zelto_gentl_tests PRIVATE
  ZELTO_TEST_PRODUCER="${CMAKE_BINARY_DIR}/tests/gentl/good/zelto_test_good.cti"
  ZELTO_TEST_HOSTILE_PRODUCER="${CMAKE_BINARY_DIR}/tests/gentl/hostile/zelto_test_hostile.cti"
  ZELTO_TEST_GENTL_PATH="${CMAKE_BINARY_DIR}/tests/gentl/foreign:${CMAKE_BINARY_DIR}/tests/gentl/failing:${CMAKE_BINARY_DIR}/tests/gentl/good")

# The GigE Vision transport layer: protocol tables, aravis's fake camera and
# our emulated GigE cameras as peers. Each test runs in a network namespace
# of its own where the system permits it; the resource lock keeps them apart
# on the host's loopback where it does not.
find_program(ZELTO_ARV_FAKE_CAMERA NAMES arv-fake-gv-camera-0.8)
add_executable(zelto_gige_tests
  ${CMAKE_CURRENT_LIST_DIR}/gige/GigETestSupport.h
  ${CMAKE_CURRENT_LIST_DIR}/gige/FakeCameraTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gige/EmulatedGigETest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gige/GigEInterfaceTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gige/GigEProtocolTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gige/HostileCameraTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gige/HostileStreamTest.cpp)
target_include_directories(zelto_gige_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../src)
target_link_libraries(zelto_gige_tests PRIVATE Zelto ZsTestSupport GTest::gtest GTest::gtest_main)
zs_warnings(zelto_gige_tests)
set_target_properties(zelto_gige_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
if(ZELTO_ARV_FAKE_CAMERA)
  target_compile_definitions(zelto_gige_tests PRIVATE ZELTO_ARV_FAKE_CAMERA="${ZELTO_ARV_FAKE_CAMERA}")
else()
  message(STATUS "Zelto: arv-fake-gv-camera-0.8 not found (aravis-tools); the fake-camera tests are skipped")
endif()
gtest_discover_tests(zelto_gige_tests
  DISCOVERY_MODE PRE_TEST
  DISCOVERY_TIMEOUT 60
  PROPERTIES TIMEOUT 600 RESOURCE_LOCK zelto_gige_loopback ENVIRONMENT "ZELTO_MIRROX=0")

# Fuzz targets of the GigE layer: stream packets into the block assembly
# through each way in, and control-channel answers.
zs_add_fuzz_target(zelto_gvsp_fuzz
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/gige/FuzzGvspStream.cpp
  CORPUS ${CMAKE_CURRENT_LIST_DIR}/gige/fuzz/gvsp_stream
  LIBS Zelto
  INCLUDES ${CMAKE_CURRENT_LIST_DIR}/../src
  COVER Zelto)
# The GenTL consumer's delivery guard against a model producer.
zs_add_fuzz_target(zelto_delivery_guard_fuzz
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/FuzzDeliveryGuard.cpp ${CMAKE_CURRENT_LIST_DIR}/../src/gentl/DeliveryGuard.cpp
  CORPUS ${CMAKE_CURRENT_LIST_DIR}/fuzz/delivery_guard
  INCLUDES ${CMAKE_CURRENT_LIST_DIR}/../src)
zs_add_fuzz_target(zelto_gvcp_fuzz
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/gige/FuzzGvcpReplies.cpp
  CORPUS ${CMAKE_CURRENT_LIST_DIR}/gige/fuzz/gvcp_replies
  LIBS Zelto
  INCLUDES ${CMAKE_CURRENT_LIST_DIR}/../src
  COVER Zelto)
