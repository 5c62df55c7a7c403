include(ZsPch)
include(ZsCodeLevels)

# Warnings for our own targets: zs_warnings(<target>)
# ZS_WERROR turns them into errors (CI sets it). Every target of ours calls
# it, so it also hands the target to the shared precompiled headers
# (cmake/ZsPch.cmake) and, if it is a test program, to the test programs'
# optimisation level (cmake/ZsCodeLevels.cmake). Headers of outside libraries
# (Qt, GoogleTest, Boost) come in through imported or SYSTEM include folders,
# so their warnings never reach these flags.
option(ZS_WERROR "Treat compiler warnings of our own targets as errors" OFF)

function(zs_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow
                         $<$<COMPILE_LANGUAGE:CXX>:-Wnon-virtual-dtor>)
  if(ZS_UNITY_BUILD)
    # A batch includes its sources, so GCC takes a test fixture or helper
    # type in a source's anonymous namespace for one declared in a header
    # and warns when a test class derives from it (clang has no such warning).
    target_compile_options(${target} PRIVATE $<$<AND:$<COMPILE_LANGUAGE:CXX>,$<CXX_COMPILER_ID:GNU>>:-Wno-subobject-linkage>)
  endif()
  if(ZS_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  zs_precompile_headers(${target})
  zs_code_levels(${target})
endfunction()
