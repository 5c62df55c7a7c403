# Use ccache when it is there. The settings travel with the launcher, so that
# a plain `cmake --build` caches the same way as tools/build.sh:
# - CCACHE_BASEDIR is the source folder and the folder is not hashed, so a
#   fresh clone in another folder (CI) still hits the cache;
# - precompiled headers (cmake/ZsPch.cmake) need the pch_defines and
#   time_macros sloppiness to be cached at all; the include_file_* ones let a
#   compile that starts in the second its precompiled header was written
#   still be cached;
# - Qt's test module defines QT_TESTCASE_BUILDDIR as the absolute build
#   folder for QFINDTESTDATA and QTEST_MAIN, which no test of ours uses: left
#   out of the hash, it no longer makes every object of a Qt test miss the
#   cache in another folder.
find_program(ZS_CCACHE ccache)
if(ZS_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(_zs_ccache
      /usr/bin/env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      CCACHE_IGNOREOPTIONS=-DQT_TESTCASE_BUILDDIR=*
      ${ZS_CCACHE})
  set(CMAKE_C_COMPILER_LAUNCHER ${_zs_ccache})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${_zs_ccache})
endif()
