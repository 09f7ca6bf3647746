# The command-line solver answers every input line in order: a puzzle with
# its results and digits, anything else with an error line.
set(input "${CMAKE_CURRENT_BINARY_DIR}/solve_tool_input.txt")
string(REPEAT "0" 81 empty)
string(REPEAT "." 72 dots)
string(REPEAT "0" 80 short)
string(REPEAT "0" 82 long)
string(REPEAT "0" 80 withLetter)
file(WRITE ${input}
  "not a puzzle\n${empty}\n\n123456788${dots}\n${short}\n${long}\n${withLetter}x\n${empty}\r\n${short}")
execute_process(COMMAND ${SOLVE} INPUT_FILE ${input} OUTPUT_VARIABLE out RESULT_VARIABLE rc)
set(solved "1 1 943516278175832694286974531321748956467295813598361742612457389734689125859123467\n")
set(error "error: not 81 digits or dots\n")
string(REPEAT "0" 72 zeros)
set(expected "${error}${solved}${error}0 1 123456788${zeros}\n${error}${error}${error}${solved}${error}")
if(NOT rc EQUAL 0 OR NOT out STREQUAL expected)
  message(FATAL_ERROR "solve printed:\n${out}\nexpected:\n${expected}")
endif()
