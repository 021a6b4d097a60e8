# One run of quorrel for quorrel_generate():
#   cmake -DQUORREL_DIR=<folder of quorrel> -DDESCRIPTION=<file.qrl>
#         -DOUTPUT_DIR=<dir> -DOUTPUTS=<files> [-DSTDOUT=<file>]
#         [-DSTALE=<files>] [-DDATE_EPOCH=<seconds>]
#         -P QuorrelRun.cmake -- <quorrel options>...
# runs `quorrel <options>` by its bare name, with QUORREL_DIR first on PATH,
# in OUTPUT_DIR, on the description as standard input (and standard output
# into STDOUT when given), then checks that it wrote every one of OUTPUTS
# (names within OUTPUT_DIR). The command line that quorrel records in its
# files thus names no folder. STALE names the other files of the build step
# (made by later runs), removed first too. DATE_EPOCH is the run's
# SOURCE_DATE_EPOCH (the date of a manual page) when the environment sets
# none.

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
# Files of an earlier run go first, so that a run that fails or writes
# elsewhere leaves none behind that would look current.
foreach(output IN LISTS OUTPUTS STALE)
  file(REMOVE "${OUTPUT_DIR}/${output}")
endforeach()

if(CMAKE_HOST_WIN32)
  set(ENV{PATH} "${QUORREL_DIR};$ENV{PATH}")
else()
  set(ENV{PATH} "${QUORREL_DIR}:$ENV{PATH}")
endif()
if(DEFINED DATE_EPOCH AND "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
  set(ENV{SOURCE_DATE_EPOCH} "${DATE_EPOCH}")
endif()
set(redirect)
if(DEFINED STDOUT)
  set(redirect OUTPUT_FILE "${OUTPUT_DIR}/${STDOUT}")
endif()
execute_process(COMMAND quorrel ${options}
  WORKING_DIRECTORY "${OUTPUT_DIR}"
  INPUT_FILE "${DESCRIPTION}"
  ${redirect}
  RESULT_VARIABLE status)
if(NOT status STREQUAL "0")
  # A file that standard output went to would look current.
  foreach(output IN LISTS OUTPUTS)
    file(REMOVE "${OUTPUT_DIR}/${output}")
  endforeach()
  message(FATAL_ERROR "quorrel failed (${status}) on ${DESCRIPTION}; "
    "its messages above name the description \"quorrel\"")
endif()

foreach(output IN LISTS OUTPUTS)
  if(NOT EXISTS "${OUTPUT_DIR}/${output}")
    message(FATAL_ERROR "quorrel wrote no ${output} from ${DESCRIPTION} into "
      "${OUTPUT_DIR} (does its args statement choose another file name or "
      "folder, or a show mode?)")
  endif()
endforeach()
