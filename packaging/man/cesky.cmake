# SPDX-FileCopyrightText: 2026 Zorvilka contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# help2man writes a page's headings and header in English (it has no Czech); this turns them into
# Czech in the page STRANKA: the section headings, the month of the date and the manual's name.
# Usage: cmake -DSTRANKA=page.1 -P cesky.cmake
file(READ ${STRANKA} text)

# The sections' English names, as help2man and the include files write them, and their Czech.
set(nadpisy
    "NAME" "JMÉNO"
    "SYNOPSIS" "POUŽITÍ"
    "DESCRIPTION" "POPIS"
    "OPTIONS" "VOLBY"
    "INPUT" "VSTUP"
    "OUTPUT" "VÝSTUP"
    "EXIT STATUS" "NÁVRATOVÝ KÓD"
    "FILES" "SOUBORY"
    "EXAMPLES" "PŘÍKLADY"
    "COPYRIGHT" "AUTORSKÁ PRÁVA"
    "SEE ALSO" "VIZ TAKÉ")
list(LENGTH nadpisy delka)
math(EXPR posledni "${delka} - 1")
foreach(i RANGE 0 ${posledni} 2)
  math(EXPR j "${i} + 1")
  list(GET nadpisy ${i} anglicky)
  list(GET nadpisy ${j} cesky)
  if(cesky MATCHES " ")
    set(cesky "\"${cesky}\"")
  endif()
  string(REGEX REPLACE "\n\\.SH \"?${anglicky}\"?\n" "\n.SH ${cesky}\n" text "${text}")
endforeach()

# The header: .TH NAME SECTION "Month YYYY" "program version" "User Commands".
set(mesice January leden February únor March březen April duben May květen June červen
    July červenec August srpen September září October říjen November listopad December prosinec)
if(NOT text MATCHES "\n\\.TH [^\n]* \"([A-Z][a-z]+) ([0-9]+)\" \"[^\"\n]*\" \"User Commands\"\n")
  message(FATAL_ERROR "${STRANKA}: no .TH line as help2man writes it")
endif()
list(FIND mesice ${CMAKE_MATCH_1} mesic)
math(EXPR mesic "${mesic} + 1")
list(GET mesice ${mesic} mesic)
string(REGEX REPLACE "(\n\\.TH [^\n]*) \"[A-Z][a-z]+ ([0-9]+)\" (\"[^\"\n]*\") \"User Commands\"\n"
                     "\\1 \"${mesic} \\2\" \\3 \"Uživatelské příkazy\"\n" text "${text}")

foreach(anglicky IN ITEMS "\n.SH NAME\n" "\n.SH DESCRIPTION\n" "User Commands")
  string(FIND "${text}" "${anglicky}" kde)
  if(NOT kde EQUAL -1)
    message(FATAL_ERROR "${STRANKA}: still in English: ${anglicky}")
  endif()
endforeach()
file(WRITE ${STRANKA} "${text}")
