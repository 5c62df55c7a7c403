if(ZS_SANITIZE)
  set(_zs_san "-fsanitize=${ZS_SANITIZE}" -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_compile_options(${_zs_san})
  add_link_options(-fsanitize=${ZS_SANITIZE})
  # Programs started with the simulated capture device preloaded (the tests'
  # LD_PRELOAD, which their child programs inherit, such as /bin/cat) need
  # the AddressSanitizer runtime as a shared library that can be preloaded
  # before it, as GCC has it. Clang links its runtime into each program
  # unless told otherwise, and its shared runtime lies in clang's own folder.
  # The libFuzzer programs of a fuzz build (run by hand, nothing preloaded)
  # keep the runtime linked in: libFuzzer does not start with it shared.
  if(ZS_SANITIZE MATCHES "address" AND CMAKE_CXX_COMPILER_ID MATCHES "Clang" AND NOT ZS_WITH_FUZZ)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-runtime-dir
      OUTPUT_VARIABLE _zs_runtime_dir OUTPUT_STRIP_TRAILING_WHITESPACE)
    set(ZS_SHARED_ASAN_RUNTIME ${_zs_runtime_dir}/libclang_rt.asan-${CMAKE_SYSTEM_PROCESSOR}.so)
    add_link_options(-shared-libasan -Wl,-rpath,${_zs_runtime_dir})
  endif()
endif()
