# Runs makeinfo on INPUT, writing OUTPUT in FORMAT (info or html); any
# warning or error makeinfo prints fails the step, and leaves no output.
if(FORMAT STREQUAL "html")
  set(format_flags --html --no-split)
else()
  set(format_flags --no-split)
endif()
execute_process(
  COMMAND ${MAKEINFO} ${format_flags} -o ${OUTPUT} ${INPUT}
  RESULT_VARIABLE status
  ERROR_VARIABLE messages)
if(NOT status EQUAL 0 OR NOT messages STREQUAL "")
  file(REMOVE ${OUTPUT})
  message(FATAL_ERROR "makeinfo failed or warned on ${INPUT}:\n${messages}")
endif()
