# `--bank FILE` across starts: APP imports SOURCE (a question file) into the data
# folder DATA and runs the teacher's flow on it (EXPECTED_FLOW); a start without
# --bank runs on it again (MENU_SCRIPT, EXPECTED_MENU: its own mistakes, a file
# that imports nothing leaving it in place, back to the shipped bank without
# them); the next start stays on the shipped bank; a --bank file that imports
# nothing ends the app with status 3 and the import's message; a zip of the bank
# folder EXAMPLE (packed here) is opened as its bank.
file(REMOVE_RECURSE "${DATA}")
function(run_app expected)
  execute_process(COMMAND "${APP}" --headless --data-dir "${DATA}" ${ARGN}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${APP} ${ARGN} exited with ${status}:\n${out}${err}")
  endif()
  if(NOT out STREQUAL expected)
    message(FATAL_ERROR "${APP} ${ARGN} answered otherwise than expected:\n${out}\nexpected:\n${expected}")
  endif()
endfunction()

file(READ "${EXPECTED_FLOW}" expected)
run_app("${expected}" --bank "${SOURCE}" --script "${FLOW_SCRIPT}")

file(READ "${MENU_SCRIPT}" script)
string(REPLACE "NO_QUESTIONS" "${NO_QUESTIONS}" script "${script}")
file(WRITE "${DATA}.menu.txt" "${script}")
file(READ "${EXPECTED_MENU}" expected)
run_app("${expected}" --script "${DATA}.menu.txt")

file(WRITE "${DATA}.again.txt" "seed 7\npref int anaMenuCount 100\npref int firstTime 1\nstart\nwait 7.1\n"
           "tap /Canvas/MenuPanel/Stack/Block/UnitelerButton\ntext LoadUniteler.uniteButtons[0]/Label\n")
run_app("Temel Kavramlar\n" --script "${DATA}.again.txt")

execute_process(COMMAND "${APP}" --headless --data-dir "${DATA}" --bank "${NO_QUESTIONS}" --script "${DATA}.again.txt"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 3 OR NOT err MATCHES "no_questions.gift:1: (error|hata): ")
  message(FATAL_ERROR "a file importing nothing: status ${status} (3 expected), messages:\n${err}")
endif()

execute_process(COMMAND "${CMAKE_COMMAND}" -E tar cf "${DATA}.zip" --format=zip "${EXAMPLE_NAME}"
                WORKING_DIRECTORY "${EXAMPLE_PARENT}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cannot pack ${EXAMPLE_NAME} as a zip (${status})")
endif()
run_app("Sayılar\n" --bank "${DATA}.zip" --script "${DATA}.again.txt")
