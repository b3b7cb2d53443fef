# quorix_add_subsystem_folders(): adds every subsystem folder below the
# current source folder that brings a CMakeLists.txt, in the order the
# subsystems build on each other. The window folders are skipped when the
# build leaves the window out.
function(quorix_add_subsystem_folders)
  foreach(sub platform valuetext bignum parser engine library ui app)
    if(NOT EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${sub}/CMakeLists.txt")
      continue()
    endif()
    if((sub STREQUAL "ui" OR sub STREQUAL "app") AND NOT QUORIX_BUILD_UI)
      continue()
    endif()
    add_subdirectory(${sub})
  endforeach()
endfunction()
