# SPDX-FileCopyrightText: 2026 Zorvilka contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# The release, for the builds that are projects of their own (the web page, Windows): read from
# the program's project() line in the top CMakeLists.txt, where it is set once. Sets
# ZORVILKA_VERZE ("1.1.0") and its parts ZORVILKA_VERZE_MAJOR, _MINOR and _PATCH (0..65535).
set(_zorvilka_koren ${CMAKE_CURRENT_LIST_DIR}/..)
file(STRINGS ${_zorvilka_koren}/CMakeLists.txt ZORVILKA_PROJEKT REGEX "^project\\(zorvilka VERSION")
string(REGEX MATCH "VERSION (([0-9]+)\\.([0-9]+)\\.([0-9]+))" _ "${ZORVILKA_PROJEKT}")
if(NOT CMAKE_MATCH_1)
  message(FATAL_ERROR "No 'project(zorvilka VERSION X.Y.Z' line in ${_zorvilka_koren}/CMakeLists.txt")
endif()
set(ZORVILKA_VERZE ${CMAKE_MATCH_1})
set(ZORVILKA_VERZE_MAJOR ${CMAKE_MATCH_2})
set(ZORVILKA_VERZE_MINOR ${CMAKE_MATCH_3})
set(ZORVILKA_VERZE_PATCH ${CMAKE_MATCH_4})
# A new version there configures the build anew (a build from the top folder does so anyway).
get_filename_component(_zorvilka_koren ${_zorvilka_koren} ABSOLUTE)
if(NOT CMAKE_SOURCE_DIR STREQUAL _zorvilka_koren)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_zorvilka_koren}/CMakeLists.txt)
endif()
