# The folders of src/ the build adds: every folder under src/ that holds a file
# is listed, and every listed folder has its CMakeLists.txt, or the configure
# step stops naming the folder (a folder the build skipped would be code that
# nothing compiles). Included by the top CMakeLists.txt; a test runs it as a
# script on scratch trees (-DROOT=... -DFOLDERS=a;b -P source_folders.cmake).

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  cmake_minimum_required(VERSION 3.25)
endif()

# ovelta_check_source_folders(ROOT FOLDER...): stops the configure step on the
# first fault, with its folder.
function(ovelta_check_source_folders root)
  set(listed ${ARGN})
  set(depends "")
  if(NOT CMAKE_SCRIPT_MODE_FILE)
    set(depends CONFIGURE_DEPENDS)   # a folder added later re-runs the check
  endif()
  file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${root}" ${depends} "${root}/src/*")
  set(holding "")
  foreach(file ${files})
    get_filename_component(dir "${file}" DIRECTORY)
    list(APPEND holding "${dir}")
  endforeach()
  list(REMOVE_DUPLICATES holding)
  list(SORT holding)
  foreach(dir ${holding})
    if(NOT dir IN_LIST listed)
      message(FATAL_ERROR "${dir} holds files but is not one of the build's folders (the folder list in CMakeLists.txt)")
    endif()
  endforeach()
  foreach(dir ${listed})
    if(dir MATCHES "^src/" AND NOT EXISTS "${root}/${dir}/CMakeLists.txt")
      message(FATAL_ERROR "${dir} has no CMakeLists.txt: every folder of src/ owns one")
    endif()
  endforeach()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  ovelta_check_source_folders("${ROOT}" ${FOLDERS})
endif()
