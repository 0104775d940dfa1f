# SPDX-FileCopyrightText: 2026 Zorvilka contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop's files: the desktop entry, the metainfo and the icons.

# The desktop entry and the metainfo, written in Czech with the application ID filled in here,
# and every language of po/LINGUAS merged in from its PO file by msgfmt.
find_program(ZORVILKA_MSGFMT msgfmt REQUIRED)
set(ZORVILKA_DESKTOP ${CMAKE_CURRENT_BINARY_DIR}/${ZORVILKA_APP_ID}.desktop)
set(ZORVILKA_METAINFO ${CMAKE_CURRENT_BINARY_DIR}/${ZORVILKA_APP_ID}.metainfo.xml)
configure_file(zorvilka.desktop.in ${CMAKE_CURRENT_BINARY_DIR}/cs.desktop @ONLY)
configure_file(zorvilka.metainfo.xml.in ${CMAKE_CURRENT_BINARY_DIR}/cs.metainfo.xml @ONLY)
add_custom_command(
  OUTPUT ${ZORVILKA_DESKTOP}
  COMMAND ${ZORVILKA_MSGFMT} --desktop --template=${CMAKE_CURRENT_BINARY_DIR}/cs.desktop
          -d ${ZORVILKA_PO} -o ${ZORVILKA_DESKTOP}
  DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/cs.desktop ${ZORVILKA_PO_ZDROJE} VERBATIM)
add_custom_command(
  OUTPUT ${ZORVILKA_METAINFO}
  COMMAND ${ZORVILKA_MSGFMT} --xml --template=${CMAKE_CURRENT_BINARY_DIR}/cs.metainfo.xml
          -d ${ZORVILKA_PO} -o ${ZORVILKA_METAINFO}
  DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/cs.metainfo.xml ${ZORVILKA_PO_ZDROJE} VERBATIM)
add_custom_target(zorvilka_plocha ALL DEPENDS ${ZORVILKA_DESKTOP} ${ZORVILKA_METAINFO})

install(FILES ${ZORVILKA_DESKTOP} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ZORVILKA_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES icons/zorvilka.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${ZORVILKA_APP_ID}.svg)
foreach(size 32 48)
  install(FILES icons/zorvilka-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${ZORVILKA_APP_ID}.png)
endforeach()
