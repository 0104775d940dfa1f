# SPDX-FileCopyrightText: 2026 Zorvilka contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# The machine-readable copyright file, from its template and LICENSES/.

# The copyright file: the template's stanzas, the licences' paragraphs from LICENSES/ (the GPL's
# own notice, the full text of the short FSFAP), as the copyright format wants them: every line
# indented by one space, an empty line as " .".
function(zorvilka_copyright_paragraph text out)
  string(STRIP "${text}" text)
  string(REGEX REPLACE "\n[ \t]*" "\n " text " ${text}")
  string(REPLACE "\n \n" "\n .\n" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
file(READ ${PROJECT_SOURCE_DIR}/LICENSES/GPL-3.0-or-later.txt gpl)
if(NOT gpl MATCHES "(This program is free software: [^<]*<https://www.gnu.org/licenses/>\\.)")
  message(FATAL_ERROR "LICENSES/GPL-3.0-or-later.txt: the notice for a program is missing")
endif()
zorvilka_copyright_paragraph("${CMAKE_MATCH_1}" ZORVILKA_GPL_NOTICE)
# The FSFAP's single line, broken before 80 columns.
file(READ ${PROJECT_SOURCE_DIR}/LICENSES/FSFAP.txt fsfap)
string(STRIP "${fsfap}" fsfap)
string(REGEX REPLACE "[ \n]+" ";" words "${fsfap}")
set(fsfap "")
set(line "")
foreach(word IN LISTS words)
  string(LENGTH "${line} ${word}" length)
  if(line AND length GREATER 72)
    string(APPEND fsfap "${line}\n")
    set(line "${word}")
  elseif(line)
    string(APPEND line " ${word}")
  else()
    set(line "${word}")
  endif()
endforeach()
string(APPEND fsfap "${line}")
zorvilka_copyright_paragraph("${fsfap}" ZORVILKA_FSFAP_TEXT)
set(ZORVILKA_COPYRIGHT ${CMAKE_CURRENT_BINARY_DIR}/copyright)
file(READ copyright.in copyright)
string(REGEX REPLACE "(^|\n)#[^\n]*" "" copyright "${copyright}")
string(REGEX REPLACE "^\n+" "" copyright "${copyright}")
file(CONFIGURE OUTPUT ${ZORVILKA_COPYRIGHT} CONTENT "${copyright}" @ONLY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS copyright.in
             ${PROJECT_SOURCE_DIR}/LICENSES/GPL-3.0-or-later.txt ${PROJECT_SOURCE_DIR}/LICENSES/FSFAP.txt)
