# SPDX-FileCopyrightText: 2026 Zorvilka contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop's files: the desktop entry, the metainfo and the icons.

# What the program does, in one sentence, in each language, without its full stop: the desktop
# entry's comment and the metainfo's summary. Czech is the project's description (from
# okno/popis.h); English and Slovak come from the window's catalogue, okno/katalog.h.
file(READ ${PROJECT_SOURCE_DIR}/okno/katalog.h katalog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/okno/katalog.h)
string(REGEX REPLACE "\\.$" "" ZORVILKA_POPIS_CS "${PROJECT_DESCRIPTION}")
foreach(jazyk En Sk)
  if(NOT katalog MATCHES "kTextyOkna${jazyk}{[^}]*// podekovaniPopis\n *\"([^\"]+)\\.\",")
    message(FATAL_ERROR "okno/katalog.h: no description of the program in kTextyOkna${jazyk}")
  endif()
  string(TOUPPER ${jazyk} jazyk)
  set(ZORVILKA_POPIS_${jazyk} "${CMAKE_MATCH_1}")
endforeach()

# The desktop entry and the metainfo carry the application ID, filled in here.
set(ZORVILKA_DESKTOP ${CMAKE_CURRENT_BINARY_DIR}/${ZORVILKA_APP_ID}.desktop)
set(ZORVILKA_METAINFO ${CMAKE_CURRENT_BINARY_DIR}/${ZORVILKA_APP_ID}.metainfo.xml)
configure_file(zorvilka.desktop.in ${ZORVILKA_DESKTOP} @ONLY)
configure_file(zorvilka.metainfo.xml.in ${ZORVILKA_METAINFO} @ONLY)

install(FILES ${ZORVILKA_DESKTOP} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ZORVILKA_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES icons/zorvilka.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${ZORVILKA_APP_ID}.svg)
foreach(size 32 48)
  install(FILES icons/zorvilka-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${ZORVILKA_APP_ID}.png)
endforeach()
