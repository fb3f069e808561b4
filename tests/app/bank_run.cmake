# Runs the real app on a teacher's bank and compares the driver's answers.
# BANK: the bank folder; with SOURCE, the bank is first imported from SOURCE into
# BANK by TOOL (ovelta-bank import). APP runs SCRIPT headless with --bank BANK and
# its standard output must equal the file EXPECTED. DATA is a fresh data folder
# (preferences, log) in the build tree, never beside a bank in the sources.
if(SOURCE)
  file(REMOVE_RECURSE "${BANK}")
  execute_process(COMMAND "${TOOL}" import "${SOURCE}" --out "${BANK}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "import of ${SOURCE} failed (${status}):\n${out}${err}")
  endif()
endif()
file(REMOVE_RECURSE "${DATA}")
execute_process(COMMAND "${APP}" --headless --bank "${BANK}" --data-dir "${DATA}" --script "${SCRIPT}"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the app on ${BANK} exited with ${status}:\n${out}${err}")
endif()
file(READ "${EXPECTED}" expected)
if(NOT out STREQUAL expected)
  message(FATAL_ERROR "the driver's answers on ${BANK} differ from ${EXPECTED}:\n${out}")
endif()
