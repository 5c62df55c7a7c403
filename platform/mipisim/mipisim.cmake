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
