# cmake -DSOURCE=<starter Quorix.ini> -DDESTINATION=<folder> -P QuorixPlaceStarterLibrary.cmake
#
# Copies the starter problem library into DESTINATION as Quorix.ini unless a
# Quorix.ini is already there: the user's own library always wins.
cmake_minimum_required(VERSION 3.25)
if(NOT DEFINED SOURCE OR NOT DEFINED DESTINATION)
  message(FATAL_ERROR "QuorixPlaceStarterLibrary: SOURCE and DESTINATION are required")
endif()
set(target "${DESTINATION}/Quorix.ini")
if(EXISTS "${target}" OR IS_SYMLINK "${target}")
  return()
endif()
file(MAKE_DIRECTORY "${DESTINATION}")
file(COPY_FILE "${SOURCE}" "${target}")
