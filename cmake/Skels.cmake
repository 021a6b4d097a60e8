# Every template of src/skels becomes, at build time, a C++ value type
# (src/skel_prep/prepare_fragments.cpp): the struct STEM_fragment in the
# generated header skel_fragments/STEM.h, all of them included by
# skel_fragments.h. The tool reads none of its templates when it runs.
file(GLOB QUORREL_SKEL_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/skels/*.tpl)

set(QUORREL_SKEL_SOURCES)

# The build-time tool, built for the build host with the reader of
# src/gen/template_reader.cpp.
add_executable(quorrel_prepare_fragments
  ${PROJECT_SOURCE_DIR}/src/skel_prep/prepare_fragments.cpp
  ${PROJECT_SOURCE_DIR}/src/skel_prep/prep_files.cpp
  ${PROJECT_SOURCE_DIR}/src/gen/template_reader.cpp)
target_include_directories(quorrel_prepare_fragments PRIVATE ${PROJECT_SOURCE_DIR}/src)

# quorrel_prepare_fragments(OUTPUT.h FILE.tpl...): the value types of the
# templates, named by their files' stems, in the header OUTPUT.h.
function(quorrel_prepare_fragments output)
  set(arguments)
  set(stems)
  foreach(file IN LISTS ARGN)
    get_filename_component(stem ${file} NAME_WE)
    list(APPEND arguments ${stem}=${file})
    list(APPEND stems ${stem})
  endforeach()
  add_custom_command(OUTPUT ${output}
    COMMAND quorrel_prepare_fragments ${output} ${arguments}
    DEPENDS quorrel_prepare_fragments ${ARGN}
    COMMENT "Preparing the value types of ${stems}")
endfunction()

set(fragments_header "// Generated: the value types of src/skels/*.tpl.\n#pragma once\n\n")
foreach(skel IN LISTS QUORREL_SKEL_FILES)
  get_filename_component(stem ${skel} NAME_WE)
  set(output ${QUORREL_GENERATED_DIR}/skel_fragments/${stem}.h)
  quorrel_prepare_fragments(${output} ${skel})
  list(APPEND QUORREL_SKEL_SOURCES ${output})
  string(APPEND fragments_header "#include \"skel_fragments/${stem}.h\"\n")
endforeach()
file(MAKE_DIRECTORY ${QUORREL_GENERATED_DIR}/skel_fragments)
file(CONFIGURE OUTPUT ${QUORREL_GENERATED_DIR}/skel_fragments.h CONTENT "${fragments_header}")
