; SPDX-FileCopyrightText: 2026 Zorvilka contributors
; SPDX-License-Identifier: GPL-3.0-or-later
; The installer's own texts, one block per language: NSIS's pages and buttons come in the
; language's MUI_LANGUAGE, the rest is here. Another language is one more block of the same
; shape. The installer speaks the language of the user's Windows; the first block is the one
; for any language without a block.
;
; In the texts, $StaraVerze is the installed copy's version and $StaraSlozka its folder;
; ${VERZE} is this installer's version; $\n is a new line.

; English
!insertmacro MUI_LANGUAGE "English"
LangString ZORVILKA_UZ_NAINSTALOVANA ${LANG_ENGLISH} "Zorvilka $StaraVerze is already installed in $StaraSlozka.$\n$\nOK replaces it with Zorvilka ${VERZE}. Cancel leaves it as it is."
LangString ZORVILKA_ODSTRANUJI ${LANG_ENGLISH} "Removing Zorvilka $StaraVerze…"

; Czech
!insertmacro MUI_LANGUAGE "Czech"
LangString ZORVILKA_UZ_NAINSTALOVANA ${LANG_CZECH} "Zorvilka $StaraVerze je už nainstalovaná ve složce $StaraSlozka.$\n$\nOK ji nahradí verzí Zorvilka ${VERZE}. Storno ji ponechá, jak je."
LangString ZORVILKA_ODSTRANUJI ${LANG_CZECH} "Odstraňuji Zorvilku $StaraVerze…"

; Slovak
!insertmacro MUI_LANGUAGE "Slovak"
LangString ZORVILKA_UZ_NAINSTALOVANA ${LANG_SLOVAK} "Zorvilka $StaraVerze je už nainštalovaná v priečinku $StaraSlozka.$\n$\nOK ju nahradí verziou Zorvilka ${VERZE}. Zrušiť ju ponechá tak, ako je."
LangString ZORVILKA_ODSTRANUJI ${LANG_SLOVAK} "Odstraňujem Zorvilku $StaraVerze…"
