# The tool's code, less its entry point, as a library: the tool, the unit
# tests, the fuzz targets and the sanitized tool all link one of its builds.

set(QUORREL_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
file(MAKE_DIRECTORY ${QUORREL_GENERATED_DIR})

bison_target(quorrel_parser ${PROJECT_SOURCE_DIR}/src/lang/parser.yy
  ${QUORREL_GENERATED_DIR}/parser.cpp
  DEFINES_FILE ${QUORREL_GENERATED_DIR}/parser.h
  COMPILE_FLAGS "-Wall -Wno-yacc")
flex_target(quorrel_scanner ${PROJECT_SOURCE_DIR}/src/lang/scanner.ll
  ${QUORREL_GENERATED_DIR}/scanner.cpp)
add_flex_bison_dependency(quorrel_scanner quorrel_parser)

include(${PROJECT_SOURCE_DIR}/cmake/Skels.cmake)
file(GLOB QUORREL_GENERATOR_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/gen/*.cpp)
file(GLOB QUORREL_TEXT_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/text/*.cpp)
file(GLOB QUORREL_HELP_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/help/*.cpp)
file(GLOB QUORREL_DOCS_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/docs/*.cpp)

set(QUORREL_CORE_SOURCES
  src/cmdline.c
  src/fileutils.cpp
  src/formatted_output.cpp
  src/heap_setup.cpp
  src/notices.cpp
  src/output_files.cpp
  src/auto_options.cpp
  src/model_completion.cpp
  src/option_spellings.cpp
  src/output_names.cpp
  src/run.cpp
  src/show_modes.cpp
  src/standard_output.cpp
  src/model/argsdef.cpp
  src/model/acceptedvalues.cpp
  src/model/option.cpp
  src/model/option_list.cpp
  src/model/definitions.cpp
  src/model/option_checks.cpp
  src/model/completion_hints.cpp
  src/model/numeric_text.cpp
  src/model/post_parse.cpp
  src/model/name_utils.cpp
  src/model/identifier_checks.cpp
  src/model/nul_escapes.cpp
  src/lang/yyerror.cpp
  src/lang/frontend.cpp
  src/lang/option_builder.cpp
  ${BISON_quorrel_parser_OUTPUTS}
  ${FLEX_quorrel_scanner_OUTPUTS}
  ${QUORREL_GENERATOR_SOURCES}
  ${QUORREL_TEXT_SOURCES}
  ${QUORREL_HELP_SOURCES}
  ${QUORREL_DOCS_SOURCES}
  ${QUORREL_SKEL_SOURCES})
list(TRANSFORM QUORREL_CORE_SOURCES PREPEND ${PROJECT_SOURCE_DIR}/ REGEX "^src/")

set(QUORREL_DRIVER_SOURCES ${PROJECT_SOURCE_DIR}/src/main.cpp)

function(quorrel_core_library name flags)
  add_library(${name} STATIC ${QUORREL_CORE_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${QUORREL_GENERATED_DIR})
  target_compile_options(${name} PRIVATE ${flags})
  target_link_options(${name} INTERFACE ${flags})
  # The generated scanner and parser are not ours to keep warning-free.
  set_source_files_properties(${BISON_quorrel_parser_OUTPUTS} ${FLEX_quorrel_scanner_OUTPUTS}
    TARGET_DIRECTORY ${name} PROPERTIES COMPILE_OPTIONS "-Wno-unused-function;-Wno-sign-compare")
endfunction()

quorrel_core_library(quorrel_core "")
