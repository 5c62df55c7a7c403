# zs_add_translations(<target> <name> <ts folder> <language>...)
# Compiles <ts folder>/<name>_<language>.ts for each language and puts the
# catalogues into the target's resources as ":/translation/<name>_<language>.qm".
find_package(Qt5 5.12 COMPONENTS Core LinguistTools)
function(zs_add_translations target name folder)
  if(NOT TARGET Qt5::lrelease)
    message(FATAL_ERROR "translations need Qt's lrelease (qttools5-dev-tools)")
  endif()
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_translations)
  set(entries "")
  set(qms "")
  foreach(language IN LISTS ARGN)
    set(ts ${folder}/${name}_${language}.ts)
    set(qm ${out}/${name}_${language}.qm)
    add_custom_command(OUTPUT ${qm}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${out}
      COMMAND Qt5::lrelease -silent ${ts} -qm ${qm}
      DEPENDS ${ts} VERBATIM)
    string(APPEND entries "  <file alias=\"${name}_${language}.qm\">${qm}</file>\n")
    list(APPEND qms ${qm})
  endforeach()
  file(WRITE ${out}/${name}_translations.qrc.new
    "<!DOCTYPE RCC><RCC version=\"1.0\"><qresource prefix=\"/translation\">\n${entries}</qresource></RCC>\n")
  configure_file(${out}/${name}_translations.qrc.new ${out}/${name}_translations.qrc COPYONLY)
  qt5_add_resources(rcc ${out}/${name}_translations.qrc)
  # Resource sources are data arrays under fixed names: each compiles alone.
  set_source_files_properties(${rcc} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  target_sources(${target} PRIVATE ${qms} ${rcc})
endfunction()
