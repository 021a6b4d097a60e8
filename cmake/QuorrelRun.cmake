# One run of quorrel for quorrel_generate() and for quorrel's own manual page
# and completions:
#   cmake -DQUORREL_DIR=<folder of quorrel> -DDESCRIPTION=<file.qrl>
#         -DOUTPUT_DIR=<dir> -DOUTPUTS=<files> [-DSTDOUT=<file>]
#         [-DDATE_EPOCH=<seconds>]
#         -P QuorrelRun.cmake -- <quorrel options>...
# runs `quorrel <options>` by its bare name, with QUORREL_DIR first on PATH,
# in OUTPUT_DIR, on the description as standard input (and standard output
# into STDOUT when given), then checks that it wrote every one of OUTPUTS
# (names within OUTPUT_DIR). The command line that quorrel records in its
# files thus names no folder. DATE_EPOCH is the run's SOURCE_DATE_EPOCH (the
# date of a manual page) when the environment sets none.
#
# Every output is written whole or not at all: standard output goes to a new
# file put in the place of STDOUT once quorrel has succeeded, and the files
# that quorrel writes itself are moved aside first and brought back when the
# run fails or does not write them all. A failed run leaves the earlier files
# as they were and fails the build.

set(options)
set(after_separator FALSE)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE 1 ${last})
  if(after_separator)
    list(APPEND options "${CMAKE_ARGV${i}}")
  elseif(CMAKE_ARGV${i} STREQUAL "--")
    set(after_separator TRUE)
  endif()
endforeach()

file(MAKE_DIRECTORY "${OUTPUT_DIR}")
set(redirect)
if(DEFINED STDOUT)
  set(fresh "${OUTPUT_DIR}/.${STDOUT}.quorrel-new")
  set(redirect OUTPUT_FILE "${fresh}")
else()
  # The earlier files go aside, so that the check below sees what this run
  # wrote. One still aside is the earlier file of a run that was cut short.
  foreach(output IN LISTS OUTPUTS)
    if(EXISTS "${OUTPUT_DIR}/${output}")
      file(RENAME "${OUTPUT_DIR}/${output}" "${OUTPUT_DIR}/.${output}.quorrel-old")
    endif()
  endforeach()
endif()

# Brings back the earlier files and fails the build with MESSAGE.
function(fail_run message)
  if(DEFINED STDOUT)
    file(REMOVE "${fresh}")
  else()
    foreach(output IN LISTS OUTPUTS)
      if(EXISTS "${OUTPUT_DIR}/.${output}.quorrel-old")
        file(RENAME "${OUTPUT_DIR}/.${output}.quorrel-old" "${OUTPUT_DIR}/${output}")
      else()
        file(REMOVE "${OUTPUT_DIR}/${output}")
      endif()
    endforeach()
  endif()
  message(FATAL_ERROR "${message}")
endfunction()

if(CMAKE_HOST_WIN32)
  set(ENV{PATH} "${QUORREL_DIR};$ENV{PATH}")
else()
  set(ENV{PATH} "${QUORREL_DIR}:$ENV{PATH}")
endif()
if(DEFINED DATE_EPOCH AND "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
  set(ENV{SOURCE_DATE_EPOCH} "${DATE_EPOCH}")
endif()
execute_process(COMMAND quorrel ${options}
  WORKING_DIRECTORY "${OUTPUT_DIR}"
  INPUT_FILE "${DESCRIPTION}"
  ${redirect}
  RESULT_VARIABLE status)
if(NOT status STREQUAL "0")
  fail_run("quorrel failed (${status}) on ${DESCRIPTION}; "
    "its messages above name the description \"quorrel\"")
endif()

if(DEFINED STDOUT)
  file(RENAME "${fresh}" "${OUTPUT_DIR}/${STDOUT}")
  return()
endif()
foreach(output IN LISTS OUTPUTS)
  if(NOT EXISTS "${OUTPUT_DIR}/${output}")
    fail_run("quorrel wrote no ${output} from ${DESCRIPTION} into "
      "${OUTPUT_DIR} (does its args statement choose another file name or "
      "folder, or a show mode?)")
  endif()
endforeach()
foreach(output IN LISTS OUTPUTS)
  file(REMOVE "${OUTPUT_DIR}/.${output}.quorrel-old")
endforeach()
