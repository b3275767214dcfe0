# The engine's folders form layers, each built on the ones before it.  A file
# may include headers of its own layer's folders and of the layers below; an
# include of a higher layer's header, or of a folder of the tree that is no
# layer (tests/, tools/, bench/), fails.  This list is the one place the
# order is written; folders on one line are peers and may use each other.
cmake_minimum_required(VERSION 3.20)

set(LAYERS
    "platform"
    "text"
    "words"
    "dict"
    "app"
    "finder parser gener"
    "rules"
    "pipeline"
    "programs")
#
#   cmake -DREPO=<source folder> -P scripts/check-layers.cmake
#
# Prints each offending include as "file:line: includes header (why)" and
# ends non-zero when there is one.  With -DEXPECT=file:line,file:line,... it
# checks itself instead: it ends 0 exactly when the offending includes it
# finds are the ones listed (the test of this check runs it so, on a small
# tree under tests/support/layering).
if(NOT REPO)
  message(FATAL_ERROR "usage: cmake -DREPO=<source folder> [-DEXPECT=...] -P check-layers.cmake")
endif()

set(rank 0)
set(layer_dirs "")
foreach(line ${LAYERS})
  string(REPLACE " " ";" dirs "${line}")
  foreach(dir ${dirs})
    set(rank_of_${dir} ${rank})
    list(APPEND layer_dirs ${dir})
  endforeach()
  math(EXPR rank "${rank} + 1")
endforeach()

# Folders of the tree that are no layer: engine code never includes them.
file(GLOB top_entries LIST_DIRECTORIES true RELATIVE ${REPO} ${REPO}/*)
set(other_dirs "")
foreach(entry ${top_entries})
  if(IS_DIRECTORY ${REPO}/${entry} AND NOT entry IN_LIST layer_dirs)
    list(APPEND other_dirs ${entry})
  endif()
endforeach()

set(found "")
foreach(dir ${layer_dirs})
  if(NOT IS_DIRECTORY ${REPO}/${dir})
    continue()
  endif()
  file(GLOB_RECURSE sources RELATIVE ${REPO} ${REPO}/${dir}/*.h ${REPO}/${dir}/*.cpp
       ${REPO}/${dir}/*.inc ${REPO}/${dir}/*.def)
  list(SORT sources)
  foreach(source ${sources})
    # One list element per line: the characters that would split or join
    # elements (';', '[', ']', '\\') are dropped first; no include needs them.
    file(READ ${REPO}/${source} content)
    string(REGEX REPLACE "[][;\\]" "" content "${content}")
    string(REPLACE "\n" ";" lines "${content}")
    set(n 0)
    foreach(text IN LISTS lines)
      math(EXPR n "${n} + 1")
      if(NOT text MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"/]+)/([^\"]*)\"")
        continue()
      endif()
      set(target_dir ${CMAKE_MATCH_1})
      set(header ${CMAKE_MATCH_1}/${CMAKE_MATCH_2})
      set(why "")
      if(DEFINED rank_of_${target_dir})
        if(rank_of_${target_dir} GREATER rank_of_${dir})
          set(why "${target_dir} is a higher layer than ${dir}")
        endif()
      elseif(target_dir IN_LIST other_dirs)
        set(why "${target_dir} is no layer of the engine")
      endif()
      if(why)
        list(APPEND found ${source}:${n})
        message("${source}:${n}: includes ${header} (${why})")
      endif()
    endforeach()
  endforeach()
endforeach()

if(DEFINED EXPECT)
  string(REPLACE "," ";" expected "${EXPECT}")
  if(NOT "${found}" STREQUAL "${expected}")
    message(FATAL_ERROR "found: ${found}\nexpected: ${expected}")
  endif()
  return()
endif()
list(LENGTH found count)
if(count GREATER 0)
  message(FATAL_ERROR "${count} includes go against the layer order (scripts/check-layers.cmake)")
endif()
message("layers: every include goes to its own layer or one below")
