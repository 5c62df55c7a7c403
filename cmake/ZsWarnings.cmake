# Warnings for our own targets: zs_warnings(<target>)
function(zs_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()
