# A folder of src/ that the build would skip stops the configure step: one left
# out of the folder list, one listed without its CMakeLists.txt. Each case is a
# scratch tree run through the check (CHECK) as the top CMakeLists.txt runs it.

cmake_minimum_required(VERSION 3.25)

# case(NAME FOLDERS FILES EXPECTED): FILES under the tree's root; EXPECTED is
# "" for a tree that passes, else a part of the stop's message.
function(case name folders files expected)
  set(root "${SCRATCH}/${name}")
  file(REMOVE_RECURSE "${root}")
  foreach(f ${files})
    file(WRITE "${root}/${f}" "")
  endforeach()
  execute_process(COMMAND ${CMAKE_COMMAND} "-DROOT=${root}" "-DFOLDERS=${folders}" -P "${CHECK}"
                  RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
  if(expected STREQUAL "")
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "${name}: the check stopped a sound tree:\n${err}")
    endif()
  elseif(rc EQUAL 0)
    message(FATAL_ERROR "${name}: the check let the tree through (expected: ${expected})")
  else()
    string(REPLACE "\n" " " flat "${err}")
    string(REGEX REPLACE " +" " " flat "${flat}")
    string(FIND "${flat}" "${expected}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${name}: the check stopped without '${expected}':\n${err}")
    endif()
  endif()
endfunction()

case(sound "src/a;src/a/b;tests" "src/a/CMakeLists.txt;src/a/x.cpp;src/a/b/CMakeLists.txt;src/a/b/y.h" "")
case(only_subfolders "src/p/q" "src/p/q/CMakeLists.txt;src/p/q/z.cpp" "")
case(unlisted "src/a" "src/a/CMakeLists.txt;src/a/x.cpp;src/new/n.cpp"
     "src/new holds files but is not one of the build's folders")
case(unlisted_subfolder "src/a" "src/a/CMakeLists.txt;src/a/inner/i.cpp"
     "src/a/inner holds files but is not one of the build's folders")
case(no_lists_file "src/a;src/b" "src/a/CMakeLists.txt;src/b/x.cpp" "src/b has no CMakeLists.txt")
