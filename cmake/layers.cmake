# kelvane_layer(NAME FOLDER [USES layer...] [FOLDERS pattern...] [LIBRARIES library...])
#
# Makes the library kelvane_NAME from the sources in FOLDER (all but main.cpp) and in FOLDERS.
# Includes are written from the project's root, but the root is on nobody's include path: each
# layer offers a folder with a link to itself, so an include that points upward is not found.
function(kelvane_layer name folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "USES;FOLDERS;LIBRARIES")
  set(patterns ${folder} ${arg_FOLDERS})
  list(TRANSFORM patterns PREPEND ${PROJECT_SOURCE_DIR}/)
  list(TRANSFORM patterns APPEND /*.cpp)
  file(GLOB sources CONFIGURE_DEPENDS ${patterns})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

  set(root ${PROJECT_BINARY_DIR}/include/${name})
  cmake_path(GET folder PARENT_PATH parent)
  file(MAKE_DIRECTORY ${root}/${parent})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)

  list(TRANSFORM arg_USES PREPEND kelvane_)
  add_library(kelvane_${name} STATIC ${sources})
  target_include_directories(kelvane_${name} PUBLIC ${root})
  target_link_libraries(kelvane_${name} PUBLIC ${arg_USES} ${arg_LIBRARIES})
endfunction()

# kelvane_program(PROGRAM MAIN layer...)
function(kelvane_program program main)
  list(TRANSFORM ARGN PREPEND kelvane_ OUTPUT_VARIABLE layers)
  add_executable(${program} ${main})
  target_link_libraries(${program} PRIVATE ${layers} CLI11::CLI11)
endfunction()

# Where the compiled artwork and music lie.
if(KELVANE_CONTENT_FROM)
  set(KELVANE_GENERATED ${KELVANE_CONTENT_FROM}/generated)
else()
  set(KELVANE_GENERATED ${PROJECT_BINARY_DIR}/generated)
  file(MAKE_DIRECTORY ${KELVANE_GENERATED})
endif()

# Adds the artwork of FOLDER to TARGET, as kelvane::content::<folder's name>Book.
# The desktop draws a large group as its children, so that a strip reads only what it shows. The
# browser reads each piece once, and gets the smaller data in which such groups stay whole.
function(kelvane_book target folder)
  cmake_path(GET folder FILENAME name)
  set(output ${KELVANE_GENERATED}/${name}_book.cpp)
  set(whole ${KELVANE_GENERATED}/${name}_whole_book.cpp)
  if(EMSCRIPTEN)
    target_sources(${target} PRIVATE ${whole})
  else()
    target_sources(${target} PRIVATE ${output})
  endif()
  if(KELVANE_CONTENT_FROM)
    return()
  endif()
  set(library ${PROJECT_SOURCE_DIR}/content/artwork/library)
  file(GLOB files CONFIGURE_DEPENDS ${folder}/*.svg ${library}/*.svg)
  add_custom_command(OUTPUT ${output} DEPENDS kelvane-artwork ${files}
                     COMMAND kelvane-artwork ${folder} ${library} ${output}
                     COMMENT "Compiling the artwork of ${name}")
  add_custom_command(OUTPUT ${whole} DEPENDS kelvane-artwork ${files}
                     COMMAND kelvane-artwork --whole-groups ${folder} ${library} ${whole}
                     COMMENT "Compiling the artwork of ${name} for the browser")
  set_property(GLOBAL APPEND PROPERTY KELVANE_WHOLE_BOOKS ${whole})
endfunction()
