; SPDX-FileCopyrightText: 2026 Zorvilka contributors
; SPDX-License-Identifier: GPL-3.0-or-later
; Zorvilka's installer for Windows, made by makensis (win/CMakeLists.txt, target `instalator`),
; which defines VERZE (1.2.0), EXE, LICENCE, IKONA, UVITANI and HLAVICKA (the pictures) and
; VYSTUP. 64-bit and Unicode; for all users, in Program Files; its own texts in texty.nsh,
; which po/preklady.py writes from the translations (po/), with NSIS's language of each.
;
; Installed over an older or the same version, it removes that copy first with the copy's own
; uninstaller, run in place, and then installs: one program, one uninstall entry; into the folder
; that /D= names, if any, else into that copy's. It records the highest folder it made, so that
; the uninstaller removes the folders it made (when empty) and no other. The uninstaller removes
; nothing from a folder that holds no installed Zorvilka, nor while Zorvilka runs from its folder;
; it removes the uninstall entry and the Start menu shortcut only when they point at its own
; folder; and it leaves no file, shortcut or registry key, nor its own copy in the temp folder.
; No shell ever reads the install folder's name, which may hold &, ^ or %.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
; No file times in the installer: the same files make the same installer, whenever built.
SetDateSave off
; Authenticode (PODPIS: scripts/authenticode.sh, which signs only when the build is given a
; certificate): the uninstaller before it is packed, the installer once written. The uninstaller
; is made whole here either way, so that a signed and an unsigned installer hold the same files
; but for the signatures (scripts/release-unsigned.py).
!uninstfinalize '"${PODPIS}" "%1"'
!finalize '"${PODPIS}" "%1"'
ManifestDPIAware true
RequestExecutionLevel admin

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh

!define KLIC "Software\Microsoft\Windows\CurrentVersion\Uninstall\Zorvilka"
; Where Zorvilka 1.1.0 (CPack's installer) kept its folder; its uninstaller left the maker's key.
!define STARY_KLIC "Software\Zorvilka contributors"

Name "Zorvilka"
; The captions in each language's own words ("Instalace programu Zorvilka"), not NSIS's pattern.
Caption "$(ZORVILKA_TITULEK)"
UninstallCaption "$(ZORVILKA_TITULEK_ODINSTALACE)"
OutFile "${VYSTUP}"
InstallDir "$PROGRAMFILES64\Zorvilka"
BrandingText "Zorvilka ${VERZE}"

Var StaraVerze
Var StaryOdinstalator
Var StaraSlozka
; The highest folder the installed copy made ("" none), as its uninstall entry records it.
Var StaraVytvorena
; Whether the caller named the folder (/D=).
Var SlozkaDana
; The folder of the copy that runs, for the question to close it.
Var SlozkaProgramu

!define MUI_ICON "${IKONA}"
!define MUI_UNICON "${IKONA}"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${UVITANI}"
!define MUI_UNWELCOMEFINISHPAGE_BITMAP "${UVITANI}"
!define MUI_HEADERIMAGE
!define MUI_HEADERIMAGE_RIGHT
!define MUI_HEADERIMAGE_BITMAP "${HLAVICKA}"
!define MUI_HEADERIMAGE_UNBITMAP "${HLAVICKA}"
!define MUI_ABORTWARNING

; What the program is, and nothing to close: NSIS's own text asks to close every other program.
!define MUI_WELCOMEPAGE_TEXT "$(ZORVILKA_UVITANI)$\r$\n$\r$\n$_CLICK"
!insertmacro MUI_PAGE_WELCOME
; The GPL needs no acceptance to run the program: the page shows it as information, with Next.
!define MUI_PAGE_HEADER_TEXT "$(ZORVILKA_LICENCE_NADPIS)"
!define MUI_PAGE_HEADER_SUBTEXT "$(ZORVILKA_LICENCE_PODNADPIS)"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "$(ZORVILKA_LICENCE_DOLE)"
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!insertmacro MUI_PAGE_LICENSE "${LICENCE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\zorvilka.exe"
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The languages, each with its texts; the first is the fallback for any other.
!include "texty.nsh"

VIProductVersion "${VERZE}.0"
VIFileVersion "${VERZE}.0"
VIAddVersionKey /LANG=0 "ProductName" "Zorvilka"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERZE}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERZE}"
VIAddVersionKey /LANG=0 "FileDescription" "Zorvilka ${VERZE}"
VIAddVersionKey /LANG=0 "CompanyName" "Zorvilka contributors"
VIAddVersionKey /LANG=0 "LegalCopyright" "© 2026 Zorvilka contributors, GPL-3.0-or-later"

Function .onInit
  SetShellVarContext all
  SetRegView 64
  ; NSIS takes /D= from its own copy of the command line ($CMDLINE), not from the process's.
  System::Call 'kernel32::GetCommandLineW() t .r0'
  StrCpy $SlozkaDana 0
  ${If} $0 != $CMDLINE
    StrCpy $SlozkaDana 1
  ${EndIf}
  ; A copy already installed (any version), whose folder still holds its uninstaller and its
  ; program: say so, in the installer's language, and install into its folder, or into the one
  ; /D= names. A folder deleted by hand, whole or in part, holds no copy (and its uninstaller
  ; would refuse it): then this is a fresh install, whose entry replaces the stale one.
  ReadRegStr $StaryOdinstalator HKLM "${KLIC}" "UninstallString"
  ; The uninstaller's path, quoted or not, and its folder.
  StrCpy $0 $StaryOdinstalator 1
  ${If} $0 == '"'
    StrCpy $StaryOdinstalator $StaryOdinstalator "" 1
    StrCpy $StaryOdinstalator $StaryOdinstalator -1
  ${EndIf}
  ${If} $StaryOdinstalator != ""
    ${GetParent} $StaryOdinstalator $StaraSlozka
    ; The program: zorvilka.exe, or bin\zorvilka.exe in 1.1.0's folder.
    ; (LogicLib reads its conditions in order: (A and B) or C.)
    ${IfNot} ${FileExists} "$StaraSlozka\zorvilka.exe"
    ${AndIfNot} ${FileExists} "$StaraSlozka\bin\zorvilka.exe"
    ${OrIfNot} ${FileExists} $StaryOdinstalator
      StrCpy $StaryOdinstalator ""
    ${EndIf}
  ${EndIf}
  ${If} $StaryOdinstalator != ""
    ReadRegStr $StaraVerze HKLM "${KLIC}" "DisplayVersion"
    ; A copy that recorded nothing (1.1.0) made its own folder only.
    ClearErrors
    ReadRegStr $StaraVytvorena HKLM "${KLIC}" "CreatedFolder"
    ${If} ${Errors}
      StrCpy $StaraVytvorena $StaraSlozka
    ${EndIf}
    ; A question that Windows' own Yes and No answer, whatever language they are in.
    StrCpy $0 "$(ZORVILKA_UZ_NAINSTALOVANA)"
    ${If} $StaraVerze == "${VERZE}"
      StrCpy $0 "$(ZORVILKA_ZNOVU)"
    ${EndIf}
    MessageBox MB_YESNO|MB_ICONQUESTION "$0" /SD IDYES IDYES +2
      Abort
    ${If} $SlozkaDana == 0
      StrCpy $INSTDIR $StaraSlozka
    ${EndIf}
  ${EndIf}
FunctionEnd

; Removes the folder $0 if empty, and then each parent up to $1, the highest folder the install
; made, while it is empty: never a folder above $1, nor any when $1 is "" (the folder was there
; before the install). $1 must be $0 or a folder above it, else only $0 goes.
!macro ODSTRAN_SLOZKY UN
Function ${UN}OdstranSlozky
  ${If} $1 == ""
    Return
  ${EndIf}
  StrLen $2 $1
  StrCpy $3 $0 $2
  StrCpy $4 $0 1 $2
  StrCpy $5 0
  ${If} $3 == $1
    ${If} $4 == "\"
    ${OrIf} $4 == ""
      StrCpy $5 1
    ${EndIf}
  ${EndIf}
  ${If} $5 == 0
    StrCpy $1 $0
  ${EndIf}
  ${Do}
    RMDir $0
    ${If} $0 == $1
      ${ExitDo}
    ${EndIf}
    ${GetParent} $0 $0
  ${LoopUntil} $0 == ""
FunctionEnd
!macroend
!insertmacro ODSTRAN_SLOZKY ""
!insertmacro ODSTRAN_SLOZKY "un."

Section
  SetShellVarContext all
  SetRegView 64
  ${If} $StaryOdinstalator != ""
    DetailPrint "$(ZORVILKA_ODSTRANUJI)"
    ; In place (_?=) and silently: it waits, and cannot delete itself. It removes nothing and
    ; fails while that copy runs: then nothing is installed either, unless the user closes it.
    StrCpy $SlozkaProgramu $StaraSlozka
    odstran:
    ClearErrors
    ExecWait '"$StaryOdinstalator" /S _?=$StaraSlozka' $0
    ${If} ${Errors}
    ${OrIf} $0 != 0
      MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(ZORVILKA_BEZI)" /SD IDCANCEL IDRETRY odstran
      DetailPrint "$(ZORVILKA_BEZI)"
      SetErrorLevel 2
      Abort
    ${EndIf}
    Delete $StaryOdinstalator
    StrCpy $0 $StaraSlozka
    StrCpy $1 $StaraVytvorena
    Call OdstranSlozky
    DeleteRegKey /ifempty HKLM "${STARY_KLIC}"
  ${EndIf}

  ; The highest folder this install makes: the install folder and the parents not there yet.
  StrCpy $0 $INSTDIR
  StrCpy $1 ""
  ${Do}
    ${If} ${FileExists} "$0\*.*"
    ${OrIf} $0 == ""
      ${ExitDo}
    ${EndIf}
    StrCpy $1 $0
    ${GetParent} $0 $0
  ${Loop}
  SetOutPath "$INSTDIR"
  File "/oname=zorvilka.exe" "${EXE}"
  File "/oname=LICENCE.txt" "${LICENCE}"
  WriteUninstaller "$INSTDIR\Uninstall.exe"
  CreateShortcut "$SMPROGRAMS\Zorvilka.lnk" "$INSTDIR\zorvilka.exe"

  ; A stale entry (of a folder deleted by hand) goes whole: none of its values stays.
  DeleteRegKey HKLM "${KLIC}"
  WriteRegStr HKLM "${KLIC}" "DisplayName" "Zorvilka"
  WriteRegStr HKLM "${KLIC}" "DisplayVersion" "${VERZE}"
  WriteRegStr HKLM "${KLIC}" "Publisher" "Zorvilka contributors"
  WriteRegStr HKLM "${KLIC}" "DisplayIcon" "$INSTDIR\zorvilka.exe"
  WriteRegStr HKLM "${KLIC}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${KLIC}" "CreatedFolder" "$1"
  WriteRegStr HKLM "${KLIC}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKLM "${KLIC}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKLM "${KLIC}" "NoModify" 1
  WriteRegDWORD HKLM "${KLIC}" "NoRepair" 1
SectionEnd

; Run from its folder, NSIS runs the uninstaller as a copy in the temp folder (~nsu*.tmp) with
; _?= naming the install folder; no program can delete that copy while it runs. So the copy runs
; itself once more (/v-obalu marks that run), directly, with _?= as NSIS passes it: the rest of
; the command line, read by no shell (cmd would split a folder's name at &, drop ^ and expand
; %NAME%). It waits, passes on that run's status, and leaves its folder to a hidden cmd that gets
; no name on its command line, only an environment variable, and removes the folder once the
; copy has ended. A folder without Zorvilka's program and uninstaller is refused: nothing is
; removed from it, and the status says so.
!define DOCASNA "%ZORVILKA_DOCASNA_SLOZKA%"
!define SMAZ_DOCASNOU 'if exist "${DOCASNA}" (ping -n 2 127.0.0.1 >nul & rd /s /q "${DOCASNA}" 2>nul)'
Function un.onInit
  SetShellVarContext all
  SetRegView 64
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/v-obalu" $1
  ${If} ${Errors}
    ${GetFileName} $EXEDIR $1
    ${GetParent} $EXEDIR $2
    StrCpy $3 $1 4
    StrCpy $4 $1 "" -4
    ${If} $3 == "~nsu"
    ${AndIf} $4 == ".tmp"
    ${AndIf} $2 == $TEMP
      StrCpy $0 "/v-obalu"
      ${If} ${Silent}
        StrCpy $0 "/S $0"
      ${EndIf}
      ; Not in the folder to delete, nor in the one to uninstall.
      SetOutPath $TEMP
      ClearErrors
      ExecWait '"$EXEPATH" $0 _?=$INSTDIR' $1
      ${IfNot} ${Errors}
        System::Call 'kernel32::SetEnvironmentVariableW(w "ZORVILKA_DOCASNA_SLOZKA", w "$EXEDIR") i .r2'
        ${If} $2 != 0
          ; Tries five times, a second apart, until this copy has ended; no delayed expansion
          ; (/v:off), which would read a "!" in the folder's name.
          ExecShell "" "$SYSDIR\cmd.exe" '/d /v:off /c ${SMAZ_DOCASNOU} & ${SMAZ_DOCASNOU} & ${SMAZ_DOCASNOU} & ${SMAZ_DOCASNOU} & ${SMAZ_DOCASNOU}' SW_HIDE
        ${EndIf}
        SetErrorLevel $1
        Quit
      ${EndIf}
    ${EndIf}
  ${EndIf}
  ${IfNot} ${FileExists} "$INSTDIR\zorvilka.exe"
  ${OrIfNot} ${FileExists} "$INSTDIR\Uninstall.exe"
    MessageBox MB_OK|MB_ICONSTOP "$(ZORVILKA_NENI_KOPIE)" /SD IDOK
    SetErrorLevel 2
    Quit
  ${EndIf}
FunctionEnd

Section "Uninstall"
  ; A running Zorvilka holds its program file: that goes first, and nothing else while it stays.
  StrCpy $SlozkaProgramu $INSTDIR
  program:
  Delete "$INSTDIR\zorvilka.exe"
  ${If} ${FileExists} "$INSTDIR\zorvilka.exe"
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(ZORVILKA_BEZI)" /SD IDCANCEL IDRETRY program
    DetailPrint "$(ZORVILKA_BEZI)"
    SetErrorLevel 2
    Abort
  ${EndIf}
  Delete "$INSTDIR\LICENCE.txt"
  Delete "$INSTDIR\Uninstall.exe"

  ; The Start menu shortcut, only when it starts this folder's program: its path (GetPath, $0)
  ; or its item ID list's ($4). Wine keeps the first in the ANSI code page only, so that a folder
  ; named in another script ("C:\Zorvilka_日本") comes back with "?" for those letters; the ID list
  ; keeps every name whole, on Windows too.
  StrCpy $0 ""
  StrCpy $4 ""
  System::Call 'ole32::CoCreateInstance(g "{00021401-0000-0000-C000-000000000046}", p 0, i 1, g "{000214F9-0000-0000-C000-000000000046}", *p .r1) i .r2'
  ${If} $2 == 0
    System::Call '$1->0(g "{0000010b-0000-0000-C000-000000000046}", *p .r3) i .r2'
    ${If} $2 == 0
      System::Call '$3->5(w "$SMPROGRAMS\Zorvilka.lnk", i 0) i .r2'
      ${If} $2 == 0
        System::Call '$1->3(w .r0, i ${NSIS_MAX_STRLEN}, p 0, i 0)'
        System::Call '$1->4(*p .r5) i .r2'
        ${If} $2 == 0
          System::Call 'shell32::SHGetPathFromIDListW(p r5, w .r4) i .r2'
          ${If} $2 == 0
            StrCpy $4 ""
          ${EndIf}
          System::Call 'ole32::CoTaskMemFree(p r5)'
        ${EndIf}
      ${EndIf}
      System::Call '$3->2()'
    ${EndIf}
    System::Call '$1->2()'
  ${EndIf}
  ${If} $0 == "$INSTDIR\zorvilka.exe"
  ${OrIf} $4 == "$INSTDIR\zorvilka.exe"
    Delete "$SMPROGRAMS\Zorvilka.lnk"
  ${EndIf}

  ; The uninstall entry, only when it is this folder's; it says which folders the install made.
  ReadRegStr $0 HKLM "${KLIC}" "UninstallString"
  StrCpy $1 $0 1
  ${If} $1 == '"'
    StrCpy $0 $0 "" 1
    StrCpy $0 $0 -1
  ${EndIf}
  StrCpy $1 $INSTDIR
  ${If} $0 == "$INSTDIR\Uninstall.exe"
    ClearErrors
    ReadRegStr $1 HKLM "${KLIC}" "CreatedFolder"
    ${If} ${Errors}
      StrCpy $1 $INSTDIR
    ${EndIf}
    DeleteRegKey HKLM "${KLIC}"
  ${EndIf}
  DeleteRegKey /ifempty HKLM "${STARY_KLIC}"
  StrCpy $0 $INSTDIR
  Call un.OdstranSlozky
SectionEnd
