if(ZS_SANITIZE)
  set(_zs_san "-fsanitize=${ZS_SANITIZE}" -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_compile_options(${_zs_san})
  add_link_options(-fsanitize=${ZS_SANITIZE})
  # Programs started with the simulated capture device preloaded (the tests'
  # LD_PRELOAD, which their child programs inherit, such as /bin/cat) need
  # the AddressSanitizer runtime as a shared library that can be preloaded
  # before it, as GCC has it. Clang links its runtime into each program
  # unless told otherwise, and its shared runtime lies in clang's own folder.
  if(ZS_SANITIZE MATCHES "address" AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-runtime-dir
      OUTPUT_VARIABLE ZS_CLANG_RUNTIME_DIR OUTPUT_STRIP_TRAILING_WHITESPACE)
    add_link_options(-shared-libasan -Wl,-rpath,${ZS_CLANG_RUNTIME_DIR})
  endif()
endif()
