# quorrel_generate(): the build step that turns a description (.qrl) into
# the C parser of a target. Loaded by the installed CMake package and by
# quorrel's own build; both give the tool as the executable quorrel::quorrel.
include_guard(GLOBAL)
# The function keeps these policies whatever the calling project asks for.
cmake_policy(VERSION 3.16)

set_property(GLOBAL PROPERTY QUORREL_RUN_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/QuorrelRun.cmake")

# quorrel_generate(<target> <file.qrl>
#                  [FILE_NAME <base>] [OUTPUT_DIR <dir>]
#                  [FUNC_NAME <name>] [ARG_STRUCT_NAME <name>]
#                  [UNNAMED_OPTS [<desc>]] [CONF_PARSER] [STRING_PARSER]
#                  [INCLUDE_GETOPT] [MANPAGE [MAN_INCLUDE <file>]]
#                  [COMPLETIONS <shell>...]
#                  [PROGRAM <name>] [INSTALL] [OPTIONS <tool options>...]
#                  [OUT_VAR <var>])
#
# Adds a build step that runs quorrel on <file.qrl> and writes <base>.c and
# <base>.h into <dir>, adds <base>.c (and the header) to the sources of
# <target> and <dir> to its private include path. The step runs again when
# the description or the quorrel binary changes. One target may call this
# several times, with different bases or folders.
#
#   <target>         an existing target defined in the calling directory.
#   <file.qrl>       the description; a relative path is taken from
#                    CMAKE_CURRENT_SOURCE_DIR.
#   FILE_NAME        base name of the two files, without folder or extension
#                    (quorrel --file-name); default: the description's file
#                    name without its last extension.
#   OUTPUT_DIR       folder of the two files; a relative path is taken from
#                    CMAKE_CURRENT_BINARY_DIR; default:
#                    ${CMAKE_CURRENT_BINARY_DIR}/quorrel_generated/<target>.
#   FUNC_NAME        name of the parser function (--func-name); default
#                    cmdline_parser.
#   ARG_STRUCT_NAME  name of the structure filled (--arg-struct-name);
#                    default quorrel_args_info.
#   UNNAMED_OPTS     accept arguments without option names (--unamed-opts);
#                    <desc> names them in the usage line (default FILES).
#   CONF_PARSER      also generate a configuration-file parser (--conf-parser).
#   STRING_PARSER    also generate a string parser (--string-parser).
#   INCLUDE_GETOPT   put a getopt_long implementation into the source
#                    (--include-getopt).
#   MANPAGE          also write the program's manual page <program>.1
#                    (--show-man) into <dir>.
#   MAN_INCLUDE      with MANPAGE: further sections of the page from <file>
#                    (--man-include), relative to CMAKE_CURRENT_SOURCE_DIR;
#                    the page is made again when it changes.
#   COMPLETIONS      also write completion scripts for the given shells into
#                    <dir>: <program>.bash, _<program> (zsh), <program>.fish
#                    (--show-completion); the shells are bash, zsh and fish.
#   PROGRAM          the program's name, for the manual page and the
#                    completions (--set-package): a command name of letters,
#                    digits, '.', '_', '+' and '-' (not first); default:
#                    <target>.
#   INSTALL          install the manual page and the completion scripts
#                    where man and the shells look for them:
#                    ${CMAKE_INSTALL_MANDIR}/man1/<program>.1,
#                    ${CMAKE_INSTALL_DATADIR}/bash-completion/completions/<program>,
#                    ${CMAKE_INSTALL_DATADIR}/zsh/site-functions/_<program>,
#                    ${CMAKE_INSTALL_DATADIR}/fish/vendor_completions.d/<program>.fish
#                    (GNUInstallDirs); needs MANPAGE or COMPLETIONS.
#   OPTIONS          further quorrel options, passed as given after the
#                    others (so it is best written last). Options that choose
#                    the input, the output files or a show mode are refused
#                    (--show-required is no show mode): the arguments above
#                    set those, as MAN_INCLUDE sets --man-include; with
#                    MANPAGE or COMPLETIONS, so is --set-package (PROGRAM
#                    sets it). The words are read as
#                    quorrel reads them: abbreviated long names, short
#                    options letter by letter, an option's value as its
#                    value.
#   OUT_VAR          <var> is set to the paths of the generated files: the
#                    source, the header, then the manual page and the
#                    completion scripts in the order of COMPLETIONS.
#
# The manual page and the scripts are made by further runs of quorrel with
# the same arguments, in the same build step. Every file is written whole or
# not at all: a failed run leaves the earlier file and fails the build. The page's date is that of
# SOURCE_DATE_EPOCH in the build's environment when it is set (reproducible
# builds set it), else the day of the build.
#
# quorrel runs by its bare name (its folder put first on PATH) in <dir>,
# reading the description on standard input: the command line that the files
# record names no folder, so they are the same byte for byte whatever folder
# the build runs in. Its messages name the description "quorrel"; the build
# step then says which file it read.
# _quorrel_refused_option(<var> <refused> <word>...): <var> is the first
# word that quorrel would read as one of the <refused> long names, or is
# empty. A long option is named in full or by a prefix (one that several
# names share is refused when one of them is); a short-option word is read
# letter by letter up to a letter that takes an argument; the word after an
# option whose argument it is, and every word after "--", are no options.
function(_quorrel_refused_option var refused)
  # quorrel's own options as its parser reads them: each long name with the
  # kind of its argument (0 none, 1 required, 2 optional, attached only) and
  # its short letter, if any.
  set(tool_options
    help:0:h detailed-help:0 version:0:V input:1:i func-name:1:f
    arg-struct-name:1:a file-name:1:F output-dir:1 header-output-dir:1
    src-output-dir:1 c-extension:1:c header-extension:1:H long-help:0:l
    default-optional:0 unamed-opts:2:u conf-parser:0:C string-parser:0:S
    include-getopt:0:G no-handle-help:0:n no-help:0 no-handle-version:0:N
    no-version:0 no-handle-error:0:e show-required:2 strict-hidden:0
    gen-version:0:g set-package:1 set-version:1 show-help:0 show-full-help:0
    show-detailed-help:0 show-version:0 show-man:0 show-completion:1 man-include:1)
  set(value_next FALSE)
  foreach(word IN LISTS ARGN)
    if(value_next)
      set(value_next FALSE)
      continue()
    endif()
    if(word STREQUAL "--")
      break()
    endif()
    set(meant)
    if(word MATCHES "^--([^=]*)(=?)")
      set(name "${CMAKE_MATCH_1}")
      set(attached "${CMAKE_MATCH_2}")
      set(kinds)
      foreach(option IN LISTS tool_options)
        string(REPLACE ":" ";" option "${option}")
        list(GET option 0 long)
        list(GET option 1 kind)
        string(FIND "${long}" "${name}" at)
        if(long STREQUAL name)
          set(meant "${long}")
          set(kinds ${kind})
          break()
        elseif(at EQUAL 0)
          list(APPEND meant "${long}")
          list(APPEND kinds ${kind})
        endif()
      endforeach()
      # A prefix of names that all take an argument takes one.
      list(REMOVE_DUPLICATES kinds)
      if(kinds STREQUAL "1" AND attached STREQUAL "")
        set(value_next TRUE)
      endif()
    elseif(word MATCHES "^-(.+)$")
      set(letters "${CMAKE_MATCH_1}")
      string(LENGTH "${letters}" length)
      set(at 0)
      while(at LESS length)
        string(SUBSTRING "${letters}" ${at} 1 letter)
        math(EXPR at "${at} + 1")
        foreach(option IN LISTS tool_options)
          string(REPLACE ":" ";" option "${option}")
          list(LENGTH option fields)
          if(fields EQUAL 3)
            list(GET option 2 short)
            if(short STREQUAL letter)
              list(GET option 0 long)
              list(GET option 1 kind)
              list(APPEND meant "${long}")
              if(NOT kind EQUAL 0)
                # The rest of the word is the argument, else the next word
                # when one is required.
                if(at EQUAL length AND kind EQUAL 1)
                  set(value_next TRUE)
                endif()
                set(at ${length})
              endif()
              break()
            endif()
          endif()
        endforeach()
      endwhile()
    endif()
    foreach(long IN LISTS meant)
      if(long IN_LIST refused)
        set(${var} "${word}" PARENT_SCOPE)
        return()
      endif()
    endforeach()
  endforeach()
  set(${var} "" PARENT_SCOPE)
endfunction()

function(quorrel_generate target description)
  set(flags CONF_PARSER STRING_PARSER INCLUDE_GETOPT MANPAGE INSTALL)
  set(one_value FILE_NAME OUTPUT_DIR FUNC_NAME ARG_STRUCT_NAME PROGRAM MAN_INCLUDE OUT_VAR)
  set(multi_value UNNAMED_OPTS COMPLETIONS OPTIONS)
  cmake_parse_arguments(PARSE_ARGV 2 arg "${flags}" "${one_value}" "${multi_value}")

  set(me "quorrel_generate(${target} ${description})")
  if(arg_UNPARSED_ARGUMENTS)
    list(JOIN arg_UNPARSED_ARGUMENTS " " unknown)
    set(known ${one_value} ${multi_value} ${flags})
    list(JOIN known ", " known)
    message(FATAL_ERROR "${me}: unknown argument(s): ${unknown} (known: ${known})")
  endif()
  foreach(keyword IN LISTS arg_KEYWORDS_MISSING_VALUES)
    if(keyword STREQUAL "COMPLETIONS")
      message(FATAL_ERROR "${me}: COMPLETIONS needs one or more of the shells bash, zsh, fish")
    elseif(NOT keyword STREQUAL "UNNAMED_OPTS")
      message(FATAL_ERROR "${me}: ${keyword} needs a value")
    endif()
  endforeach()

  if(NOT TARGET ${target})
    message(FATAL_ERROR "${me}: there is no target named ${target}")
  endif()
  get_target_property(aliased ${target} ALIASED_TARGET)
  if(aliased)
    set(target ${aliased})
  endif()
  get_target_property(target_dir ${target} SOURCE_DIR)
  if(NOT target_dir STREQUAL CMAKE_CURRENT_SOURCE_DIR)
    message(FATAL_ERROR "${me}: target ${target} is defined in ${target_dir}; "
      "call quorrel_generate there")
  endif()

  get_filename_component(description "${description}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  get_source_file_property(generated "${description}" GENERATED)
  if(NOT generated AND NOT EXISTS "${description}")
    message(FATAL_ERROR "${me}: the description ${description} does not exist")
  endif()
  if(IS_DIRECTORY "${description}")
    message(FATAL_ERROR "${me}: the description ${description} is a folder")
  endif()

  if(DEFINED arg_FILE_NAME)
    set(base "${arg_FILE_NAME}")
    if(base MATCHES "[/\\]")
      message(FATAL_ERROR "${me}: FILE_NAME ${base} must be a file name without "
        "folder (OUTPUT_DIR gives the folder)")
    endif()
  else()
    get_filename_component(base "${description}" NAME_WLE)
  endif()

  if(DEFINED arg_OUTPUT_DIR)
    get_filename_component(dir "${arg_OUTPUT_DIR}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_BINARY_DIR}")
  else()
    set(dir "${CMAKE_CURRENT_BINARY_DIR}/quorrel_generated/${target}")
  endif()

  # The tool's arguments, in a fixed order: equal calls record equal command lines.
  set(tool_args "--file-name=${base}")
  if(DEFINED arg_FUNC_NAME)
    list(APPEND tool_args "--func-name=${arg_FUNC_NAME}")
  endif()
  if(DEFINED arg_ARG_STRUCT_NAME)
    list(APPEND tool_args "--arg-struct-name=${arg_ARG_STRUCT_NAME}")
  endif()
  list(LENGTH arg_UNNAMED_OPTS unnamed_count)
  if(unnamed_count GREATER 1)
    message(FATAL_ERROR "${me}: UNNAMED_OPTS takes at most one description, "
      "not ${arg_UNNAMED_OPTS}")
  elseif(unnamed_count EQUAL 1)
    list(APPEND tool_args "--unamed-opts=${arg_UNNAMED_OPTS}")
  elseif("UNNAMED_OPTS" IN_LIST arg_KEYWORDS_MISSING_VALUES)
    list(APPEND tool_args "--unamed-opts")
  endif()
  foreach(flag IN ITEMS CONF_PARSER STRING_PARSER INCLUDE_GETOPT)
    if(arg_${flag})
      string(TOLOWER "${flag}" option)
      string(REPLACE "_" "-" option "${option}")
      list(APPEND tool_args "--${option}")
    endif()
  endforeach()
  # The options that the arguments above choose.
  set(chosen input file-name output-dir header-output-dir src-output-dir c-extension
      header-extension help detailed-help version show-help show-full-help
      show-detailed-help show-version show-man show-completion)
  _quorrel_refused_option(option "${chosen}" ${arg_OPTIONS})
  if(NOT option STREQUAL "")
    message(FATAL_ERROR "${me}: OPTIONS may not hold ${option}: the input, the "
      "output files and the show modes are chosen by quorrel_generate's own arguments")
  endif()
  # The included sections' file is a build input, so MAN_INCLUDE names it.
  _quorrel_refused_option(option man-include ${arg_OPTIONS})
  if(NOT option STREQUAL "")
    message(FATAL_ERROR "${me}: OPTIONS may not hold ${option}: MAN_INCLUDE "
      "gives the file of the manual page's added sections")
  endif()
  list(APPEND tool_args ${arg_OPTIONS})

  # The manual page and the completion scripts: file names and show modes.
  set(extra_files)
  set(extra_modes)
  set(man_include "")
  if(DEFINED arg_MAN_INCLUDE AND NOT arg_MANPAGE)
    message(FATAL_ERROR "${me}: MAN_INCLUDE adds sections to the manual page; give MANPAGE too")
  endif()
  if(arg_MANPAGE OR DEFINED arg_COMPLETIONS)
    if(DEFINED arg_PROGRAM)
      set(program "${arg_PROGRAM}")
    else()
      set(program "${target}")
    endif()
    # The completions are for this command name, so the files are named
    # after it as given.
    if(NOT program MATCHES "^[A-Za-z0-9._+][A-Za-z0-9._+-]*$")
      message(FATAL_ERROR "${me}: the program name ${program} (PROGRAM, default "
        "the target's name) is not a command name: letters, digits, '.', '_', "
        "'+' and '-', not first")
    endif()
    _quorrel_refused_option(option set-package ${arg_OPTIONS})
    if(NOT option STREQUAL "")
      message(FATAL_ERROR "${me}: OPTIONS may not hold ${option} with MANPAGE or "
        "COMPLETIONS: PROGRAM gives the program's name")
    endif()
    if(arg_MANPAGE)
      list(APPEND extra_files "${program}.1")
      list(APPEND extra_modes "--show-man")
      if(DEFINED arg_MAN_INCLUDE)
        get_filename_component(man_include "${arg_MAN_INCLUDE}" ABSOLUTE
          BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
        get_source_file_property(generated "${man_include}" GENERATED)
        if(NOT generated AND NOT EXISTS "${man_include}")
          message(FATAL_ERROR "${me}: the MAN_INCLUDE file ${man_include} does not exist")
        endif()
      endif()
    endif()
    list(REMOVE_DUPLICATES arg_COMPLETIONS)
    foreach(shell IN LISTS arg_COMPLETIONS)
      if(shell STREQUAL "bash")
        list(APPEND extra_files "${program}.bash")
      elseif(shell STREQUAL "zsh")
        list(APPEND extra_files "_${program}")
      elseif(shell STREQUAL "fish")
        list(APPEND extra_files "${program}.fish")
      else()
        message(FATAL_ERROR "${me}: COMPLETIONS: unknown shell `${shell}' "
          "(the shells are bash, zsh, fish)")
      endif()
      list(APPEND extra_modes "--show-completion=${shell}")
    endforeach()
  elseif(DEFINED arg_PROGRAM)
    message(FATAL_ERROR "${me}: PROGRAM names the program of MANPAGE and "
      "COMPLETIONS; give one of them, or leave PROGRAM out")
  elseif(arg_INSTALL)
    message(FATAL_ERROR "${me}: INSTALL installs the files of MANPAGE and "
      "COMPLETIONS; give one of them, or leave INSTALL out")
  endif()

  set(outputs "${dir}/${base}.c" "${dir}/${base}.h")
  foreach(file IN LISTS extra_files)
    list(APPEND outputs "${dir}/${file}")
  endforeach()
  get_property(taken GLOBAL PROPERTY QUORREL_GENERATED_FILES)
  foreach(output IN LISTS outputs)
    if(output IN_LIST taken)
      message(FATAL_ERROR "${me}: ${output} is already written by an earlier "
        "quorrel_generate call; give this one another FILE_NAME or OUTPUT_DIR")
    endif()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY QUORREL_GENERATED_FILES ${outputs})

  # One run of the tool per group of files, all in one build step. A file
  # that a show mode prints is one more run of the same arguments. Each run
  # writes its files whole or leaves the earlier ones. The source and header
  # come last: after a failed step the first output, the source, is still
  # the earlier one, older than what changed, so the step runs again, and
  # make, which deletes a first output that the failed step changed, keeps it.
  get_property(run_script GLOBAL PROPERTY QUORREL_RUN_SCRIPT)
  set(run "${CMAKE_COMMAND}" "-DQUORREL_DIR=$<TARGET_FILE_DIR:quorrel::quorrel>"
      "-DDESCRIPTION=${description}" "-DOUTPUT_DIR=${dir}")
  set(run_end -P "${run_script}" --)
  set(commands)
  set(shown_files "${base}.c" "${base}.h")
  foreach(file IN LISTS extra_files)
    list(FIND extra_files "${file}" index)
    list(GET extra_modes ${index} mode)
    if(mode STREQUAL "--show-man" AND NOT man_include STREQUAL "")
      list(APPEND mode "--man-include=${man_include}")
    endif()
    list(APPEND commands COMMAND ${run} "-DOUTPUTS=${file}" "-DSTDOUT=${file}"
         ${run_end} ${tool_args} "--set-package=${program}" ${mode})
    list(APPEND shown_files "${file}")
  endforeach()
  list(APPEND commands COMMAND ${run} "-DOUTPUTS=${base}.c$<SEMICOLON>${base}.h"
       ${run_end} ${tool_args})
  list(POP_BACK shown_files last_file)
  list(JOIN shown_files ", " shown_files)

  file(RELATIVE_PATH shown_description "${CMAKE_SOURCE_DIR}" "${description}")
  add_custom_command(
    OUTPUT ${outputs}
    ${commands}
    DEPENDS "${description}" ${man_include} quorrel::quorrel "${run_script}"
    COMMENT "Generating ${shown_files} and ${last_file} from ${shown_description} with quorrel"
    VERBATIM)

  if(arg_INSTALL)
    include(GNUInstallDirs)
    foreach(file IN LISTS extra_files)
      if(file STREQUAL "${program}.1")
        install(FILES "${dir}/${file}" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
      elseif(file STREQUAL "${program}.bash")
        # bash-completion finds a script by the command's name.
        install(FILES "${dir}/${file}" DESTINATION "${CMAKE_INSTALL_DATADIR}/bash-completion/completions"
          RENAME "${program}")
      elseif(file STREQUAL "_${program}")
        install(FILES "${dir}/${file}" DESTINATION "${CMAKE_INSTALL_DATADIR}/zsh/site-functions")
      else()
        install(FILES "${dir}/${file}" DESTINATION "${CMAKE_INSTALL_DATADIR}/fish/vendor_completions.d")
      endif()
    endforeach()
  endif()

  target_sources(${target} PRIVATE ${outputs})
  target_include_directories(${target} PRIVATE "${dir}")
  if(DEFINED arg_OUT_VAR)
    set(${arg_OUT_VAR} "${outputs}" PARENT_SCOPE)
  endif()
endfunction()
