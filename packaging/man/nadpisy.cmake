# SPDX-FileCopyrightText: 2026 Zorvilka contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# help2man writes a page's headings and header in English (it has no Czech or Slovak); this turns
# them into the language JAZYK (cs, sk; en is left as it is and only checked) in the page
# STRANKA: the section headings, the month of the date and the manual's name; and it turns off
# hyphenation.
# Usage: cmake -DSTRANKA=page.1 -DJAZYK=cs -P nadpisy.cmake
file(READ ${STRANKA} text)

# The sections' English names, as help2man and the include files write them, in the languages'
# order: English, Czech, Slovak.
set(nadpisy
    "NAME" "JMÉNO" "MENO"
    "SYNOPSIS" "POUŽITÍ" "POUŽITIE"
    "DESCRIPTION" "POPIS" "POPIS"
    "OPTIONS" "VOLBY" "VOĽBY"
    "ENVIRONMENT" "PROSTŘEDÍ" "PROSTREDIE"
    "INPUT" "VSTUP" "VSTUP"
    "OUTPUT" "VÝSTUP" "VÝSTUP"
    "EXIT STATUS" "NÁVRATOVÝ KÓD" "NÁVRATOVÝ KÓD"
    "FILES" "SOUBORY" "SÚBORY"
    "EXAMPLES" "PŘÍKLADY" "PRÍKLADY"
    "COPYRIGHT" "AUTORSKÁ PRÁVA" "AUTORSKÉ PRÁVA"
    "SEE ALSO" "VIZ TAKÉ" "POZRI TIEŽ")
# The months as the header names them, and the manual's name.
set(mesice
    January leden január February únor február March březen marec April duben apríl
    May květen máj June červen jún July červenec júl August srpen august
    September září september October říjen október November listopad november
    December prosinec december)
set(prirucka "User Commands" "Uživatelské příkazy" "Používateľské príkazy")

set(kody en cs sk)
list(FIND kody "${JAZYK}" sloupec)
if(sloupec EQUAL -1)
  message(FATAL_ERROR "nadpisy.cmake: no language ${JAZYK}")
endif()
if(NOT text MATCHES "\n\\.TH [^\n]* \"([A-Z][a-z]+) ([0-9]+)\" \"[^\"\n]*\" \"User Commands\"\n")
  message(FATAL_ERROR "${STRANKA}: no .TH line as help2man writes it")
endif()
set(mesicAnglicky ${CMAKE_MATCH_1})
if(sloupec EQUAL 0)
  return()
endif()

list(LENGTH nadpisy delka)
math(EXPR posledni "${delka} - 1")
foreach(i RANGE 0 ${posledni} 3)
  math(EXPR j "${i} + ${sloupec}")
  list(GET nadpisy ${i} anglicky)
  list(GET nadpisy ${j} preklad)
  if(preklad MATCHES " ")
    set(preklad "\"${preklad}\"")
  endif()
  string(REGEX REPLACE "\n\\.SH \"?${anglicky}\"?\n" "\n.SH ${preklad}\n" text "${text}")
endforeach()

# The header: .TH NAME SECTION "Month YYYY" "program version" "User Commands".
list(FIND mesice ${mesicAnglicky} mesic)
math(EXPR mesic "${mesic} + ${sloupec}")
list(GET mesice ${mesic} mesic)
list(GET prirucka ${sloupec} nazev)
string(REGEX REPLACE "(\n\\.TH [^\n]*) \"[A-Z][a-z]+ ([0-9]+)\" (\"[^\"\n]*\") \"User Commands\"\n"
                     "\\1 \"${mesic} \\2\" \\3 \"${nazev}\"\n" text "${text}")

# groff knows no Czech or Slovak hyphenation, and English patterns break these words wrongly
# ("vs-tupu"): lines are filled without hyphenating.
string(REGEX REPLACE "(\n\\.TH [^\n]*\n)" "\\1.nh\n" text "${text}")

foreach(anglicky IN ITEMS "\n.SH NAME\n" "\n.SH DESCRIPTION\n" "User Commands")
  string(FIND "${text}" "${anglicky}" kde)
  if(NOT kde EQUAL -1)
    message(FATAL_ERROR "${STRANKA}: still in English: ${anglicky}")
  endif()
endforeach()
file(WRITE ${STRANKA} "${text}")
