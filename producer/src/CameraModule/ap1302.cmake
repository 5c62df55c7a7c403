# The AP1302 image-processor module: bring-up (firmware upload, CSI-2 clock
# set-up), the camera-module class and the per-model data.
#
# Each producer links one model object library, Ap1302Model_Alder5C or
# Ap1302Model_Birch13C, which carries the model's firmware image. The images
# in producer/models/<Model>/ are STAND-INS (see the generator there): they
# only boot the simulated AP1302. A real image is taken with
#   -DZS_AP1302_FIRMWARE_Alder5C=/path/to/image.bin (likewise for Birch13C)
# and must have the model's exact size.

add_library(Ap1302Isp STATIC
  Ap1302Firmware.h
  CameraModelData.h
  CameraModuleAP1302.cpp CameraModuleAP1302.h
  CameraModuleTypes.cpp CameraModuleTypes.h
  CsiPll.cpp CsiPll.h CsiPllTable.cpp
  DriverCsiInformation.cpp DriverCsiInformation.h
  ICameraModule.h
  IspFirmware.cpp IspFirmware.h
  IspLog.cpp IspLog.h
  IspSensor.cpp IspSensor.h
  McmDevice.h)
target_include_directories(Ap1302Isp PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(Ap1302Isp PUBLIC Ap1302Registers)
set_target_properties(Ap1302Isp PROPERTIES POSITION_INDEPENDENT_CODE ON)
zs_warnings(Ap1302Isp)

set(zs_ap1302_models_dir ${PROJECT_SOURCE_DIR}/producer/models)

# zs_ap1302_model(<Model> SIZE <bytes> CHECKSUM <hex> SPLIT <offset> NUMBER_B <n> DATA <initializer>)
function(zs_ap1302_model model)
  cmake_parse_arguments(ARG "" "SIZE;CHECKSUM;SPLIT;NUMBER_B;DATA" "" ${ARGN})
  set(ZS_AP1302_FIRMWARE_${model} "" CACHE FILEPATH
      "Real AP1302 firmware image of the ${model} model (empty: the stand-in image)")
  set(image ${zs_ap1302_models_dir}/${model}/ap1302_firmware_standin.bin)
  set(FIRMWARE_KIND "STAND-IN firmware image: boots the simulated AP1302 only, not a real one.")
  if(ZS_AP1302_FIRMWARE_${model})
    set(image ${ZS_AP1302_FIRMWARE_${model}})
    set(FIRMWARE_KIND "Firmware image supplied at configure time.")
  endif()
  if(NOT EXISTS ${image})
    message(FATAL_ERROR "AP1302 firmware image of ${model} not found: ${image}")
  endif()
  file(SIZE ${image} size)
  if(NOT size EQUAL ARG_SIZE)
    message(FATAL_ERROR "AP1302 firmware image ${image} has ${size} bytes; the ${model} image has ${ARG_SIZE}")
  endif()
  if(ZS_AP1302_FIRMWARE_${model})
    message(STATUS "AP1302 ${model}: firmware image ${image}")
  else()
    message(STATUS "AP1302 ${model}: STAND-IN firmware image (simulator only)")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${image})

  file(READ ${image} hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "((0x..,){32})" "\\1\n" FIRMWARE_BYTES "${bytes}")
  set(MODEL ${model})
  set(FIRMWARE_SOURCE ${image})
  set(CHECKSUM ${ARG_CHECKSUM})
  set(SPLIT_OFFSET ${ARG_SPLIT})
  set(NUMBER_B ${ARG_NUMBER_B})
  set(MODEL_DATA ${ARG_DATA})
  set(source ${CMAKE_CURRENT_BINARY_DIR}/generated/Ap1302Firmware_${model}.cpp)
  configure_file(${CMAKE_CURRENT_SOURCE_DIR}/Ap1302FirmwareModel.cpp.in ${source} @ONLY)

  add_library(Ap1302Model_${model} OBJECT ${source})
  target_link_libraries(Ap1302Model_${model} PUBLIC Ap1302Isp)
  zs_warnings(Ap1302Model_${model})
  set_target_properties(Ap1302Model_${model} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  if(NOT ZS_AP1302_FIRMWARE_${model})
    target_compile_definitions(Ap1302Model_${model} INTERFACE ZS_AP1302_STANDIN_FIRMWARE=1)
  endif()
endfunction()

zs_ap1302_model(Alder5C SIZE 75988 CHECKSUM 0x92D0 SPLIT 996 NUMBER_B 25945
  DATA "\"Alder5C\", 2600, 1952, 90.0, std::nullopt, 1, 2592, 1944")
zs_ap1302_model(Birch13C SIZE 73508 CHECKSUM 0x00CE SPLIT 1016 NUMBER_B 7517
  DATA "\"Birch13C\", 4208, 3120, 60.0, 0x14u, 0, 4208, 3120")

add_subdirectory(isp_tests)
