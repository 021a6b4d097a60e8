# Every template in src/skels/NAME.tpl becomes the C++ array skel_NAME,
# declared in the generated header skels.h.
file(GLOB QUORREL_SKEL_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/skels/*.tpl)
set(QUORREL_SKEL_SOURCES)
set(skels_header "// Generated: the texts of src/skels/*.tpl.\n#pragma once\n\n")
foreach(skel IN LISTS QUORREL_SKEL_FILES)
  get_filename_component(stem ${skel} NAME_WE)
  set(output ${QUORREL_GENERATED_DIR}/skels/${stem}.cpp)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${skel} -DOUTPUT=${output} -DNAME=skel_${stem}
            -P ${PROJECT_SOURCE_DIR}/cmake/embed_skel.cmake
    DEPENDS ${skel} ${PROJECT_SOURCE_DIR}/cmake/embed_skel.cmake
    COMMENT "Embedding template ${stem}")
  list(APPEND QUORREL_SKEL_SOURCES ${output})
  string(APPEND skels_header "extern const char skel_${stem}[];\n")
endforeach()
file(MAKE_DIRECTORY ${QUORREL_GENERATED_DIR}/skels)
file(CONFIGURE OUTPUT ${QUORREL_GENERATED_DIR}/skels.h CONTENT "${skels_header}")
