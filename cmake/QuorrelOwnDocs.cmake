# quorrel's own manual page and shell completions, made at build time from
# src/cmdline.qrl by the quorrel just built (as `quorrel --set-package=quorrel
# --show-man` and `--show-completion=SHELL`), and their install rules.
include(GNUInstallDirs)

if(CMAKE_CROSSCOMPILING)
  message(STATUS "Cross-compiling: quorrel's manual page and completions are "
    "not made (the quorrel built does not run here)")
  return()
endif()

set(own_docs_dir ${PROJECT_BINARY_DIR}/man_and_completions)
set(own_description ${PROJECT_SOURCE_DIR}/src/cmdline.qrl)
# The sections of the page beyond those the description gives.
set(own_man_sections ${PROJECT_SOURCE_DIR}/docs/quorrel-man-sections.txt)
get_property(own_run_script GLOBAL PROPERTY QUORREL_RUN_SCRIPT)
# One run of the tool per file, with the script quorrel_generate() uses:
# each writes its file whole or leaves the earlier one. The page, the first
# output, is made last, so that a failed step leaves it as it was (make
# deletes a first output that a failed step changed) and runs again.
# The date of the page: the build's SOURCE_DATE_EPOCH when its environment
# sets one (as reproducible builds do), else the fixed date of the version,
# QUORREL_VERSION_DATE_EPOCH, so that every build makes the same page.
set(own_docs_outputs)
set(own_docs_commands)
foreach(own_file_mode IN ITEMS "quorrel.1|--show-man" "quorrel.bash|--show-completion=bash"
                               "_quorrel|--show-completion=zsh" "quorrel.fish|--show-completion=fish")
  string(REPLACE "|" ";" own_file_mode "${own_file_mode}")
  list(GET own_file_mode 0 own_file)
  list(GET own_file_mode 1 own_mode)
  if(own_file STREQUAL "quorrel.1")
    list(APPEND own_mode --man-include=${own_man_sections})
  endif()
  list(APPEND own_docs_outputs ${own_docs_dir}/${own_file})
  list(PREPEND own_docs_commands COMMAND ${CMAKE_COMMAND}
    -DQUORREL_DIR=$<TARGET_FILE_DIR:quorrel> -DDESCRIPTION=${own_description}
    -DOUTPUT_DIR=${own_docs_dir} -DOUTPUTS=${own_file} -DSTDOUT=${own_file}
    -DDATE_EPOCH=${QUORREL_VERSION_DATE_EPOCH}
    -P ${own_run_script} -- --set-package=quorrel ${own_mode})
endforeach()
add_custom_command(OUTPUT ${own_docs_outputs}
  ${own_docs_commands}
  DEPENDS ${own_description} ${own_man_sections} quorrel ${own_run_script}
  COMMENT "Generating quorrel's manual page and completions from src/cmdline.qrl"
  VERBATIM)
add_custom_target(quorrel_man_and_completions ALL DEPENDS ${own_docs_outputs})

if(QUORREL_INSTALL)
  install(FILES ${own_docs_dir}/quorrel.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${own_docs_dir}/quorrel.bash
    DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME quorrel)
  install(FILES ${own_docs_dir}/_quorrel DESTINATION ${CMAKE_INSTALL_DATADIR}/zsh/site-functions)
  install(FILES ${own_docs_dir}/quorrel.fish
    DESTINATION ${CMAKE_INSTALL_DATADIR}/fish/vendor_completions.d)
endif()
