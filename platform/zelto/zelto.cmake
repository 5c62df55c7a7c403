# The camera SDK core (target Zelto, no Qt): transport-layer factory, the
# emulated cameras ("Mirrox"), the GenTL consumer, the instant camera with
# its grab engine, grab results, wait objects, feature persistence.
if(NOT TARGET GenApi)
  message(STATUS "Zelto: GenApi is not part of this build; the camera SDK is left out")
  return()
endif()

find_package(Threads REQUIRED)

add_library(Zelto SHARED
  ${CMAKE_CURRENT_LIST_DIR}/src/ZeltoBase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/Info.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/TlFactory.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/DeviceBase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/RegisterPort.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/XmlBuilder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/GrabSession.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/FrameIds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/HugePages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/GrabResult.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/InstanceParameters.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/InstantCamera.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/mirrox/ColorChartEmulation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/mirrox/FrameGenerator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/mirrox/MirroxCamera.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/mirrox/MirroxDescription.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/EmulationCount.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/mirrox/MirroxRegistry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/mirrox/MirroxTransportLayer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/mirrox/FirmwareEmulation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/mirrox/OpticsEmulation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/WaitObject.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/Parameter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/FeaturePersistence.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/gentl/GenTLProducers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/gentl/GenTLLibrary.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/gentl/GenTLTransportLayer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/gentl/DeliveryGuard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/DescriptionUrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/gige/GigEProtocol.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/gige/GvcpChannel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/gige/GvspReceiver.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/gige/GvspIpChecks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/gige/GvspPacketRing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/gige/GvspSocketReceive.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/gige/GigEDevice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/gige/GigETransportLayer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/gige/GigEInterface.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/gige/GigEEmulatedDescription.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/gige/GigEEmulation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/usb/UsbEmulation.cpp
)
target_include_directories(Zelto
  PUBLIC ${CMAKE_CURRENT_LIST_DIR}/include
  PRIVATE ${CMAKE_CURRENT_LIST_DIR}/src)
target_link_libraries(Zelto PUBLIC GenApi PRIVATE GenTLHeaders Threads::Threads ${CMAKE_DL_LIBS})
if(TARGET ZeltoImage)
  target_link_libraries(Zelto PUBLIC ZeltoImage)
  # Emulated cameras compress frames in the image library's format.
  target_compile_definitions(Zelto PRIVATE ZELTO_WITH_IMAGE)
endif()
zs_warnings(Zelto)
install(TARGETS Zelto LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})

include(${CMAKE_CURRENT_LIST_DIR}/tests/tests.cmake)

# zs_firmware_package writes firmware packages the emulated cameras take.
find_package(PkgConfig REQUIRED)
pkg_check_modules(ZS_LIBZIP REQUIRED IMPORTED_TARGET libzip)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
add_executable(zs_firmware_package ${CMAKE_CURRENT_LIST_DIR}/tools/FirmwarePackageTool.cpp)
target_include_directories(zs_firmware_package PRIVATE ${CMAKE_CURRENT_LIST_DIR}/tests/support)
target_link_libraries(zs_firmware_package PRIVATE Zelto PkgConfig::ZS_LIBZIP OpenSSL::Crypto)
zs_warnings(zs_firmware_package)
