# Tests of the camera SDK core. A minimal GenTL producer (tests/producer)
# is built as a .cti for the consumer tests.
zs_add_gtest(zelto_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/TestSupport.h
    ${CMAKE_CURRENT_LIST_DIR}/EnumerationTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FrameGeneratorTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/InstantCameraTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EmulatedFeaturesTest.cpp
  LIBS Zelto
  TIMEOUT 120)
target_include_directories(zelto_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../src)
