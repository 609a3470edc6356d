# Writes what holvinde-cli prints for one of its hidden options to a file:
#   cmake -DCLI=path/to/holvinde-cli -DOPTION=--print-man -DOUTPUT=file -P GenerateCliDocs.cmake
# The man page and the bash completion are made this way from the program's
# own command table, so they always list the commands and options it has.
get_filename_component(folder "${OUTPUT}" DIRECTORY)
file(MAKE_DIRECTORY "${folder}")
execute_process(COMMAND "${CLI}" "${OPTION}" OUTPUT_FILE "${OUTPUT}.part" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  file(REMOVE "${OUTPUT}.part")
  message(FATAL_ERROR "${CLI} ${OPTION} failed: ${status}")
endif()
file(RENAME "${OUTPUT}.part" "${OUTPUT}")
