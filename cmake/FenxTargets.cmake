# Common settings for the project's own targets: strict warnings, sanitizers.
set(FENX_WARNINGS -Wall -Wextra -Werror)

if(FENX_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "FENX_FUZZ needs clang (-DCMAKE_CXX_COMPILER=clang++)")
  endif()
  # Warnings stop the gcc trees; clang's own extra warnings must not stop
  # the fuzz tree.
  set(FENX_WARNINGS -Wall -Wextra)
  # The code is instrumented for coverage; only the fuzz targets link libFuzzer.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined
                      -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
elseif(FENX_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# Debug sections compressed: a tree takes about a third less disk (CI builds
# three on one disk); debuggers and the sanitizers' symbolizer read them.
include(CheckCXXCompilerFlag)
check_cxx_compiler_flag(-gz FENX_HAS_COMPRESSED_DEBUG)
if(FENX_HAS_COMPRESSED_DEBUG)
  add_compile_options(-gz)
  add_link_options(-gz)
endif()

# fenx_library(NAME [QT] [SHARED|STATIC] SOURCES ... )
# Shared library with its export macro NAME_LIBRARY defined while it builds.
function(fenx_library name)
  cmake_parse_arguments(ARG "STATIC;OBJECT" "" "SOURCES" ${ARGN})
  if(ARG_STATIC)
    add_library(${name} STATIC ${ARG_SOURCES})
  elseif(ARG_OBJECT)
    add_library(${name} OBJECT ${ARG_SOURCES})
  else()
    add_library(${name} SHARED ${ARG_SOURCES})
  endif()
  string(TOUPPER ${name} upper)
  target_compile_definitions(${name} PRIVATE ${upper}_LIBRARY)
  target_compile_options(${name} PRIVATE ${FENX_WARNINGS})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC FenxHeaders)
endfunction()

# Adds each listed folder that already holds a CMakeLists.txt, so that a
# deliverable joins the build as soon as its folder has code.
function(fenx_subdirs)
  foreach(dir ${ARGN})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()
