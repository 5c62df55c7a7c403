# Shared precompiled headers.
#
# Every target of ours calls zs_warnings(); that also hands the target to
# zs_precompile_headers(), which, at the end of the project (when its links
# are complete), gives it one of a few shared precompiled headers:
#   - a test program (links GoogleTest), or the objects of tests that
#     several programs share (an object library that links GoogleTest and is
#     compiled -fPIE): GoogleTest, the standard library and the Qt modules it
#     reaches (cmake/pch/ZsTestPch.h);
#   - a library or plug-in that reaches Qt: Qt's core and, where it reaches
#     them, widget headers (cmake/pch/ZsQtPch.h).
# Other targets (the engine, the SDK, the producers, programs) get none.
# Each header is compiled once per build folder and flavour, by a small
# carrier target, and reused (REUSE_FROM) by every target of that flavour:
# one test header costs ~10 s and 160 MB, so one per program would not pay.
#
# GCC uses a precompiled header only when the compile defines the macros the
# header was made with (and no other macro the header looks at, such as
# _REENTRANT of -pthread) and has the same -fPIC/-fPIE. The carriers
# therefore link no more than the targets that reuse them, and carriers and
# users all compile with -pthread. Where that still does not hold, CMake's
# -Winvalid-pch warns (never an error, even with ZS_WERROR) and the compile
# goes on without the header: slower, never wrong.
# Only outside headers belong in the headers: they are named in angle brackets
# through a SYSTEM include folder, so no path of the tree reaches what ccache
# hashes, and a fresh clone in another folder still hits the cache.
option(ZS_PCH "Share precompiled headers between the tests and between the Qt libraries" ON)

find_package(Qt5 5.12 QUIET COMPONENTS Core Widgets)

# Which Qt the usage requirements of <target> bring in: WIDGETS, CORE or "".
# Also whether GoogleTest is among its links.
function(_zs_pch_reach target out_qt out_gtest)
  set(qt "")
  set(gtest OFF)
  set(seen "")
  get_target_property(queue ${target} LINK_LIBRARIES)
  if(NOT queue)
    set(queue "")
  endif()
  while(queue)
    list(POP_FRONT queue item)
    if(item MATCHES "^\\$<LINK_ONLY:" OR item MATCHES "^-")
      continue()
    endif()
    if(item IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${item})
    if(item STREQUAL "Qt5::Widgets")
      set(qt WIDGETS)
    elseif(item STREQUAL "Qt5::Core" AND NOT qt)
      set(qt CORE)
    elseif(item MATCHES "^GTest::")
      set(gtest ON)
    endif()
    if(TARGET ${item})
      get_target_property(next ${item} INTERFACE_LINK_LIBRARIES)
      if(next)
        list(APPEND queue ${next})
      endif()
    endif()
  endwhile()
  set(${out_qt} "${qt}" PARENT_SCOPE)
  set(${out_gtest} ${gtest} PARENT_SCOPE)
endfunction()

# The carrier of one flavour, made where it is first needed.
function(_zs_pch_carrier flavour out)
  set(carrier ZsPch${flavour})
  set(${out} ${carrier} PARENT_SCOPE)
  if(TARGET ${carrier})
    return()
  endif()
  set(source ${PROJECT_SOURCE_DIR}/cmake/pch/ZsPchCarrier.cpp)
  if(flavour MATCHES "^Test")
    # An executable, like the programs that reuse it (-fPIE, and -fPIC after
    # it where Qt is linked).
    add_executable(${carrier} EXCLUDE_FROM_ALL ${source})
    target_link_libraries(${carrier} PRIVATE GTest::gtest GTest::gtest_main GTest::gmock)
    # compiled at the test programs' level (cmake/ZsCodeLevels.cmake)
    zs_test_optimisation(${carrier})
    set(header ZsTestPch.h)
  else()
    add_library(${carrier} OBJECT EXCLUDE_FROM_ALL ${source})
    set(header ZsQtPch.h)
  endif()
  if(flavour MATCHES "Widgets(Hidden)?$")
    target_link_libraries(${carrier} PRIVATE Qt5::Widgets)
  elseif(flavour MATCHES "Qt(Hidden)?$")
    target_link_libraries(${carrier} PRIVATE Qt5::Core)
  endif()
  if(flavour MATCHES "Hidden$")
    set_target_properties(${carrier} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  endif()
  target_compile_options(${carrier} PRIVATE -pthread -Wall -Wextra -Wshadow $<$<COMPILE_LANGUAGE:CXX>:-Wnon-virtual-dtor>)
  target_include_directories(${carrier} SYSTEM PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch)
  target_precompile_headers(${carrier} PRIVATE "$<$<COMPILE_LANGUAGE:CXX>:<${header}>>")
endfunction()

function(_zs_pch_apply target)
  get_target_property(type ${target} TYPE)
  get_target_property(pch ${target} PRECOMPILE_HEADERS)
  get_target_property(reuse ${target} PRECOMPILE_HEADERS_REUSE_FROM)
  if(pch OR reuse)
    return() # the target chose its own
  endif()
  # The carriers hold C++ headers only; a target with C sources would want
  # one for C too.
  get_target_property(sources ${target} SOURCES)
  if(sources MATCHES "\\.c(;|$)")
    return()
  endif()
  _zs_pch_reach(${target} qt gtest)
  set(flavour "")
  if(type MATCHES "^(EXECUTABLE|OBJECT_LIBRARY)$" AND gtest)
    if(qt STREQUAL "WIDGETS")
      set(flavour TestWidgets)
    elseif(qt STREQUAL "CORE")
      set(flavour TestQt)
    else()
      set(flavour Test)
    endif()
  elseif(type MATCHES "^(SHARED|STATIC|MODULE|OBJECT)_LIBRARY$" AND qt)
    if(qt STREQUAL "WIDGETS")
      set(flavour Widgets)
    else()
      set(flavour Qt)
    endif()
  endif()
  if(NOT flavour)
    return()
  endif()
  # A header made with other symbol visibility does not fit (clang refuses
  # it): libraries that export only their interface get carriers of their own.
  get_target_property(visibility ${target} CXX_VISIBILITY_PRESET)
  get_target_property(inlines ${target} VISIBILITY_INLINES_HIDDEN)
  if(visibility STREQUAL "hidden" AND inlines)
    string(APPEND flavour Hidden)
  elseif(visibility OR inlines)
    return()
  endif()
  _zs_pch_carrier(${flavour} carrier)
  target_include_directories(${target} SYSTEM PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch)
  target_compile_options(${target} PRIVATE -pthread $<$<COMPILE_LANGUAGE:CXX>:-Wno-error=invalid-pch>)
  set_target_properties(${target} PROPERTIES PRECOMPILE_HEADERS_REUSE_FROM ${carrier})
  add_dependencies(${target} ${carrier})
endfunction()

# zs_precompile_headers(<target>): gives the target its shared precompiled
# header once the whole project is read (zs_warnings calls it for every
# target): only then are all its links known, also those to libraries that
# a later folder, or a later line of its parent folder, defines (a test
# folder added before the library it tests). A header chosen from part of
# the links may differ from the target in -fPIC/-fPIE, which clang refuses.
function(zs_precompile_headers target)
  if(ZS_PCH)
    # The arguments of a deferred call are read when it runs: pass the name
    # as text.
    cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY [[${PROJECT_SOURCE_DIR}]] CALL _zs_pch_apply [[${target}]])")
  endif()
endfunction()
