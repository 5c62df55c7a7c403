# Use ccache when it is there. CCACHE_BASEDIR is set by tools/build.sh to the
# source folder so that a fresh clone in another folder still hits the cache.
find_program(ZS_CCACHE ccache)
if(ZS_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_C_COMPILER_LAUNCHER ${ZS_CCACHE})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${ZS_CCACHE})
endif()
