# SPDX-FileCopyrightText: 2026 Zorvilka contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# A release build (the release-* presets, scripts/release.sh): the same sources give the same
# bytes in whatever folder they are built. The compiler writes the source folder's path into
# debug information, assertions' messages and so into the build ID; here it writes "." instead.
include_guard(GLOBAL)
option(ZORVILKA_VYDANI "A release build: no build folder's path in the programs" OFF)
if(ZORVILKA_VYDANI)
  add_compile_options(-ffile-prefix-map=${CMAKE_SOURCE_DIR}=.)
  add_link_options(-ffile-prefix-map=${CMAKE_SOURCE_DIR}=.)
endif()
