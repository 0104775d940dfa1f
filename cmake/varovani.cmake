# SPDX-FileCopyrightText: 2026 Zorvilka contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# The language level and warnings of every target of the project, set per target; included by
# the top build and by every build that takes only some folders (the web page's, Windows').
include_guard(GLOBAL)

function(zorvilka_warnings target)
  target_compile_features(${target} PRIVATE cxx_std_20)
  set_target_properties(${target} PROPERTIES CXX_EXTENSIONS OFF)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
endfunction()
