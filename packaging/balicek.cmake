# SPDX-FileCopyrightText: 2026 Zorvilka contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, made by CPack.

# The Debian package. The programs are hardened in the top CMakeLists.txt; here the symbols and
# the compiler's notes are stripped as Debian's own packages have them.
set(CPACK_PACKAGE_NAME zorvilka)
set(CPACK_PACKAGE_VENDOR "Zorvilka contributors")
set(CPACK_PACKAGE_CONTACT "${ZORVILKA_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "who you were in a past life, from your date of birth")
# A paragraph per block, lines under 80 columns; CPack indents them and turns empty lines into " .".
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [[
Zorvilka is a small Czech desktop program, shown in the menu as Kelmora. Set
the day, month and year of your birth and it tells you around which year you
lived in a past life, whether as a man or a woman, where and as what. Beside
that it shows your lucky number, your age, your zodiac sign and your Chinese
sign.

Every result comes from fixed tables: the same date always gives the same
reading. The package also holds zorvilka-cli, which gives the same readings
on the command line, as text or as JSON.]])
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/strip-notes.cmake)
set(CPACK_ZORVILKA_STRIP ${CMAKE_STRIP})
set(CPACK_GENERATOR DEB)
include(CPack)
