# The GenTL producers: the GenTL C header, the header-only module framework,
# and the two producer deliverables built from one code base with per-model data.

# The GenTL C interface header, for producers and consumers alike.
add_library(GenTLHeaders INTERFACE)
target_include_directories(GenTLHeaders INTERFACE ${CMAKE_CURRENT_SOURCE_DIR}/include)
