# Warning flags shared by every target of the project.
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wold-style-cast -Wnon-virtual-dtor)
if(QUORIX_WERROR)
  add_compile_options(-Werror)
endif()
# Clang's -Wconversion also warns of every conversion between signed and
# unsigned integers, which GCC's leaves to -Wsign-conversion; the code is
# held to GCC's set, so the clang builds (fuzz targets) stay as quiet.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  add_compile_options(-Wno-sign-conversion)
endif()
