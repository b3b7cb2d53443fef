# cmake -DSCRIPT=<QuorixPlaceStarterLibrary.cmake> -DSOURCE=<starter> -DWORK=<scratch folder> -P ...
#
# The starter library is placed where there is no problem file, and a
# user's problem file is never replaced.
cmake_minimum_required(VERSION 3.25)

function(place)
  execute_process(COMMAND "${CMAKE_COMMAND}" -DSOURCE=${SOURCE} -DDESTINATION=${WORK}/program
                          -P "${SCRIPT}" RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "placing the starter library failed: ${result}")
  endif()
endfunction()

function(expect_same file expected what)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${file}" "${expected}"
                  RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    message(FATAL_ERROR "${what}")
  endif()
endfunction()

file(REMOVE_RECURSE "${WORK}")
place()
expect_same("${WORK}/program/Quorix.ini" "${SOURCE}" "the placed file differs from the starter library")

file(WRITE "${WORK}/mine.ini" "[Mine]\r\nDescription=my own\r\n")
file(COPY_FILE "${WORK}/mine.ini" "${WORK}/program/Quorix.ini")
place()
expect_same("${WORK}/program/Quorix.ini" "${WORK}/mine.ini" "the user's problem file was replaced")
file(REMOVE_RECURSE "${WORK}")
