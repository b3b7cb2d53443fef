# cmake -DBINARY=<build tree> -DSOURCE=<starter> -DWORK=<scratch folder> -P ...
#
# An installation puts the starter library under <prefix>/share/quorix/,
# where the installed program looks for it, and nothing beside the program.
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${WORK}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BINARY}" --prefix "${WORK}/prefix"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the installation failed: ${result}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files
                        "${WORK}/prefix/share/quorix/Quorix.ini" "${SOURCE}"
                RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
  message(FATAL_ERROR "share/quorix/Quorix.ini is missing or differs from the starter library")
endif()
if(EXISTS "${WORK}/prefix/bin/Quorix.ini")
  message(FATAL_ERROR "a Quorix.ini was installed beside the program")
endif()
file(REMOVE_RECURSE "${WORK}")
