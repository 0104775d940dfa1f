; SPDX-FileCopyrightText: 2026 Zorvilka contributors
; SPDX-License-Identifier: GPL-3.0-or-later
; Zorvilka's installer for Windows, made by makensis (win/CMakeLists.txt, target `instalator`),
; which defines VERZE (1.2.0), EXE, LICENCE, IKONA, UVITANI and HLAVICKA (the pictures) and
; VYSTUP. 64-bit and Unicode; for all users, in Program Files; its own texts in texty.nsh,
; which po/preklady.py writes from the translations (po/), with NSIS's language of each.
;
; Installed over an older or the same version, it removes that copy first with the copy's own
; uninstaller, run in place, and then installs: one program, one uninstall entry. The uninstaller
; leaves no file, shortcut or registry key.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
; No file times in the installer: the same files make the same installer, whenever built.
SetDateSave off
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
  ; A copy already installed (any version): say so, in the installer's language, and install
  ; into its folder.
  ReadRegStr $StaryOdinstalator HKLM "${KLIC}" "UninstallString"
  ${If} $StaryOdinstalator != ""
    ReadRegStr $StaraVerze HKLM "${KLIC}" "DisplayVersion"
    ; The uninstaller's path, quoted or not, and its folder.
    StrCpy $0 $StaryOdinstalator 1
    ${If} $0 == '"'
      StrCpy $StaryOdinstalator $StaryOdinstalator "" 1
      StrCpy $StaryOdinstalator $StaryOdinstalator -1
    ${EndIf}
    ${GetParent} $StaryOdinstalator $StaraSlozka
    ; A question that Windows' own Yes and No answer, whatever language they are in.
    StrCpy $0 "$(ZORVILKA_UZ_NAINSTALOVANA)"
    ${If} $StaraVerze == "${VERZE}"
      StrCpy $0 "$(ZORVILKA_ZNOVU)"
    ${EndIf}
    MessageBox MB_YESNO|MB_ICONQUESTION "$0" /SD IDYES IDYES +2
      Abort
    StrCpy $INSTDIR $StaraSlozka
  ${EndIf}
FunctionEnd

Section
  SetShellVarContext all
  SetRegView 64
  ${If} $StaryOdinstalator != ""
  ${AndIf} ${FileExists} $StaryOdinstalator
    DetailPrint "$(ZORVILKA_ODSTRANUJI)"
    ; In place (_?=) and silently: it waits, and cannot delete itself.
    ExecWait '"$StaryOdinstalator" /S _?=$StaraSlozka'
    Delete $StaryOdinstalator
    RMDir $StaraSlozka
    DeleteRegKey /ifempty HKLM "${STARY_KLIC}"
  ${EndIf}

  SetOutPath "$INSTDIR"
  File "/oname=zorvilka.exe" "${EXE}"
  File "/oname=LICENCE.txt" "${LICENCE}"
  WriteUninstaller "$INSTDIR\Uninstall.exe"
  CreateShortcut "$SMPROGRAMS\Zorvilka.lnk" "$INSTDIR\zorvilka.exe"

  WriteRegStr HKLM "${KLIC}" "DisplayName" "Zorvilka"
  WriteRegStr HKLM "${KLIC}" "DisplayVersion" "${VERZE}"
  WriteRegStr HKLM "${KLIC}" "Publisher" "Zorvilka contributors"
  WriteRegStr HKLM "${KLIC}" "DisplayIcon" "$INSTDIR\zorvilka.exe"
  WriteRegStr HKLM "${KLIC}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${KLIC}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKLM "${KLIC}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKLM "${KLIC}" "NoModify" 1
  WriteRegDWORD HKLM "${KLIC}" "NoRepair" 1
SectionEnd

Function un.onInit
  SetShellVarContext all
  SetRegView 64
FunctionEnd

Section "Uninstall"
  Delete "$INSTDIR\zorvilka.exe"
  Delete "$INSTDIR\LICENCE.txt"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\Zorvilka.lnk"
  DeleteRegKey HKLM "${KLIC}"
  DeleteRegKey /ifempty HKLM "${STARY_KLIC}"
SectionEnd
