# Every template in src/skels/NAME.tpl becomes the C++ array skel_NAME,
# declared in the generated header skels.h, and is read once at build time
# into the engine's tables (prepared_templates.cpp), so that the tool
# parses no template of its own when it runs.
file(GLOB QUORREL_SKEL_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/skels/*.tpl)
set(QUORREL_SKEL_SOURCES)
set(skels_header "// Generated: the texts of src/skels/*.tpl.\n#pragma once\n\n")
set(prepare_arguments)
foreach(skel IN LISTS QUORREL_SKEL_FILES)
  get_filename_component(stem ${skel} NAME_WE)
  set(output ${QUORREL_GENERATED_DIR}/skels/${stem}.cpp)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${skel} -DOUTPUT=${output} -DNAME=skel_${stem}
            -P ${PROJECT_SOURCE_DIR}/cmake/embed_skel.cmake
    DEPENDS ${skel} ${PROJECT_SOURCE_DIR}/cmake/embed_skel.cmake
    COMMENT "Embedding template ${stem}")
  list(APPEND QUORREL_SKEL_SOURCES ${output})
  list(APPEND prepare_arguments ${stem}=${skel})
  string(APPEND skels_header "extern const char skel_${stem}[];\n")
endforeach()
file(MAKE_DIRECTORY ${QUORREL_GENERATED_DIR}/skels)
file(CONFIGURE OUTPUT ${QUORREL_GENERATED_DIR}/skels.h CONTENT "${skels_header}")

# A build-time tool of src/skel_prep (it uses the reader the engine uses at
# run time, built for the build host) that writes OUTPUT from the templates
# named in its arguments.
function(quorrel_prepare tool output comment arguments files)
  add_executable(quorrel_${tool}
    ${PROJECT_SOURCE_DIR}/src/skel_prep/${tool}.cpp
    ${PROJECT_SOURCE_DIR}/src/skel_prep/prep_files.cpp
    ${PROJECT_SOURCE_DIR}/src/gen/template_reader.cpp)
  target_include_directories(quorrel_${tool} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  add_custom_command(OUTPUT ${output}
    COMMAND quorrel_${tool} ${output} ${arguments}
    DEPENDS quorrel_${tool} ${files}
    COMMENT "${comment}")
endfunction()

set(prepared ${QUORREL_GENERATED_DIR}/prepared_templates.cpp)
quorrel_prepare(prepare_templates ${prepared} "Preparing the templates"
  "${prepare_arguments}" "${QUORREL_SKEL_FILES}")
list(APPEND QUORREL_SKEL_SOURCES ${prepared})

# The per-option fragments among them also become C++ value types, in the
# generated header skel_fragments.h (src/skel_prep/prepare_fragments.cpp):
# written thousands of times, they are written by plain code made from their
# text rather than rendered.
set(QUORREL_FRAGMENT_SKELS
  clear_arg clear_given counter_init enum_decl file_save file_save_multiple free_list
  free_multiple free_string given_field group_counter init_args_info option_arg
  option_values option_values_decl print_help_string
  auto_option_comment case_break char_array char_array_element default_value else_link
  help_row_array long_option_row record_and_return
  check_program_name group_count_condition group_how_many mode_condition mode_desc_item
  mode_given_fill option_description
  enum_constant inputs_fields option_value_item)
set(fragment_arguments)
set(fragment_files)
foreach(stem IN LISTS QUORREL_FRAGMENT_SKELS)
  list(APPEND fragment_arguments ${stem}=${PROJECT_SOURCE_DIR}/src/skels/${stem}.tpl)
  list(APPEND fragment_files ${PROJECT_SOURCE_DIR}/src/skels/${stem}.tpl)
endforeach()
set(fragments_header ${QUORREL_GENERATED_DIR}/skel_fragments.h)
quorrel_prepare(prepare_fragments ${fragments_header} "Preparing the per-option fragments"
  "${fragment_arguments}" "${fragment_files}")
list(APPEND QUORREL_SKEL_SOURCES ${fragments_header})
