# SPDX-FileCopyrightText: 2026 Zorvilka contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# The build folders, as CMakePresets.json names them (its binaryDir), the one place that does,
# and the one reader of them: CMake includes it (zorvilka_slozka(web VAR) sets VAR to the web
# page's build folder); the scripts and the Node tools run it, `cmake -P cmake/slozky.cmake web`,
# which prints the folder.
include_guard(GLOBAL)
function(zorvilka_slozka preset out)
  set(koren ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/..)
  get_filename_component(koren ${koren} ABSOLUTE)
  file(READ ${koren}/CMakePresets.json presety)
  string(JSON pocet LENGTH "${presety}" configurePresets)
  math(EXPR posledni "${pocet} - 1")
  foreach(i RANGE ${posledni})
    string(JSON jmeno GET "${presety}" configurePresets ${i} name)
    if(jmeno STREQUAL preset)
      string(JSON slozka GET "${presety}" configurePresets ${i} binaryDir)
      string(REPLACE "\${sourceDir}" "${koren}" slozka "${slozka}")
      set(${out} ${slozka} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "CMakePresets.json: no configure preset ${preset}")
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  if(NOT CMAKE_ARGC EQUAL 4)
    message(FATAL_ERROR "usage: cmake -P cmake/slozky.cmake PRESET")
  endif()
  zorvilka_slozka(${CMAKE_ARGV3} slozka)
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo ${slozka})
endif()
