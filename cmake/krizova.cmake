# SPDX-FileCopyrightText: 2026 Zorvilka contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# What a build for another platform (web/, win/) starts with: its toolchain checked, and
# MinSizeRel unless a build type is given (its preset gives it too).
# zorvilka_jina_platforma(EMSCRIPTEN "The web page builds with Emscripten: ...")
macro(zorvilka_jina_platforma platforma zprava)
  if(NOT ${platforma})
    message(FATAL_ERROR "${zprava}")
  endif()
  if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE MinSizeRel CACHE STRING "Build type" FORCE)
  endif()
endmacro()
