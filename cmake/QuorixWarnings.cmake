# Warning flags shared by every target of the project.
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wold-style-cast -Wnon-virtual-dtor)
if(QUORIX_WERROR)
  add_compile_options(-Werror)
endif()
