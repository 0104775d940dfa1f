#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvilka contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# The release's Authenticode signatures on small files made here as the release makes its own:
# a program, a zip of it (scripts/archiv.py), and an NSIS installer with the program, a plugin and
# an uninstaller, signed by the installer's own lines (win/instalator/instalator.nsi) through
# scripts/authenticode.sh, with a certificate and a password-protected key made here. The signed
# files pass osslsigncode verify, the program and the uninstaller inside the installer too; a
# signed and an unsigned file are the same with the signatures set aside
# (scripts/release-unsigned.py, and release-check.sh --compare on two release folders), and a
# signed one with anything else changed is not. In a folder with a space and Cyrillic letters,
# as a release may be made in one.
# Usage: release_signatures_test.sh SOURCE-DIR
set -euo pipefail
root=$(realpath "$1")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
d="$tmp/podpisy Зорвілка"
mkdir "$d" && cd "$d"
export SOURCE_DATE_EPOCH=1700000000
rozdil="$root/scripts/release-unsigned.py"

# The certificate, and its key with a password in a file.
echo 'heslo pro test' >heslo
openssl genpkey -quiet -algorithm RSA -pkeyopt rsa_keygen_bits:2048 -aes-256-cbc -pass file:heslo \
  -out klic.pem
openssl req -x509 -key klic.pem -passin file:heslo -out cert.pem -subj "/CN=Zorvilka test" -days 2 \
  -addext extendedKeyUsage=codeSigning 2>/dev/null
podepsat=(env ZORVILKA_AUTHENTICODE_CERT="$d/cert.pem" ZORVILKA_AUTHENTICODE_KEY="$d/klic.pem"
  ZORVILKA_AUTHENTICODE_PASSWORD_FILE="$d/heslo")

# The program: a small NSIS-made one, and another differing in one text.
program() {
  printf 'Unicode true\nOutFile "%s"\nSection\nDetailPrint "%s"\nSectionEnd\n' "$1" "$2" >program.nsi
  makensis -V1 program.nsi
}
program program.exe "Zorvilka"
program jiny.exe "Zorvilkb"
# The installer, with the installer's own signing lines.
grep -E '^!(uninst)?finalize ' "$root/win/instalator/instalator.nsi" >podpis.nsh
[[ $(wc -l <podpis.nsh) == 2 ]] || { echo "FAIL: the installer's signing lines are not two"; exit 1; }
cat >instalator.nsi <<'KONEC'
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
SetDateSave off
OutFile "${VYSTUP}"
!include "podpis.nsh"
Function .onInit
  System::Call 'kernel32::GetCommandLineW() t .r0'
FunctionEnd
Section
  File "/oname=zorvilka.exe" "${EXE}"
  File "/oname=LICENCE.txt" "${LICENCE}"
  WriteUninstaller "$INSTDIR\Uninstall.exe"
SectionEnd
Section "Uninstall"
  Delete "$INSTDIR\Uninstall.exe"
SectionEnd
KONEC
echo licence >licence.txt
echo jina >jina.txt
instalator() { # OUT EXE LICENCE [signing command...]
  local vystup=$1 exe=$2 licence=$3
  shift 3
  "$@" makensis -V1 -DPODPIS="$root/scripts/authenticode.sh" -DVYSTUP="$vystup" -DEXE="$exe" \
    -DLICENCE="$licence" instalator.nsi
}
cp program.exe podepsany.exe && "${podepsat[@]}" "$root/scripts/authenticode.sh" podepsany.exe
cp jiny.exe jiny-podepsany.exe && "${podepsat[@]}" "$root/scripts/authenticode.sh" jiny-podepsany.exe
cp podepsany.exe pripojeny.exe && echo navíc >>pripojeny.exe
instalator setup.exe program.exe licence.txt
instalator setup-podepsany.exe podepsany.exe licence.txt "${podepsat[@]}"
instalator setup-jiny-program.exe jiny-podepsany.exe licence.txt "${podepsat[@]}"
instalator setup-jina-licence.exe podepsany.exe jina.txt "${podepsat[@]}"
python3 "$root/scripts/archiv.py" program.zip z "zorvilka.exe=program.exe*" LICENCE.txt=licence.txt
python3 "$root/scripts/archiv.py" podepsany.zip z "zorvilka.exe=podepsany.exe*" LICENCE.txt=licence.txt
SOURCE_DATE_EPOCH=1700000002 python3 "$root/scripts/archiv.py" jiny-cas.zip z \
  "zorvilka.exe=podepsany.exe*" LICENCE.txt=licence.txt

chyby=0
selhani() { echo "FAIL: $*"; chyby=$((chyby + 1)); }

# What is signed, and that it verifies: the installer, and the program and the uninstaller in it.
python3 "$rozdil" --pe setup-podepsany.exe programy >programy.txt
cat programy.txt
grep -qx 'setup-podepsany.exe signed' programy.txt || selhani "the installer is not signed"
grep -qx 'uninstaller.exe signed' programy.txt || selhani "the uninstaller is not signed"
[[ $(grep -c ' signed$' programy.txt) == 3 ]] || selhani "not three signed programs in the installer"
[[ $(grep -c ' unsigned$' programy.txt) == 1 ]] || selhani "the installer's plugin is not there, unsigned"
v_instalatoru=0
for f in programy/file-*.exe; do cmp -s "$f" podepsany.exe && v_instalatoru=1; done
((v_instalatoru)) || selhani "the signed program is not in the installer as it is"
for f in programy/setup-podepsany.exe programy/uninstaller.exe podepsany.exe; do
  if osslsigncode verify -CAfile cert.pem -in "$f" >overeni.txt 2>&1; then
    echo "ok: $f verifies"
  else
    selhani "$f does not verify:"
    cat overeni.txt
  fi
done
python3 "$rozdil" --pe setup.exe programy-bez >programy-bez.txt
grep -q ' signed$' programy-bez.txt && selhani "an unsigned installer holds a signed program"

# Each case: its name, the two files, and whether they are the same with the signatures set aside.
pripady=(
  "the program signed|program.exe|podepsany.exe|0"
  "the installer signed|setup.exe|setup-podepsany.exe|0"
  "the zip of the program signed|program.zip|podepsany.zip|0"
  "another program signed|program.exe|jiny-podepsany.exe|1"
  "bytes after the program's signature|program.exe|pripojeny.exe|1"
  "the installer of another program signed|setup.exe|setup-jiny-program.exe|1"
  "the installer of another licence signed|setup.exe|setup-jina-licence.exe|1"
  "the zip with another time|program.zip|jiny-cas.zip|1"
)
for pripad in "${pripady[@]}"; do
  IFS='|' read -r nazev a b ocekavano <<<"$pripad"
  stav=0
  python3 "$rozdil" "$a" "$b" >vystup.txt 2>&1 || stav=$?
  if [[ $stav != "$ocekavano" ]]; then
    selhani "$nazev: status $stav, not $ocekavano"
    cat vystup.txt
  else
    echo "ok: $nazev ($stav)"
  fi
done

# Two release folders, one signed (and its sums with a signature beside them), one not.
mkdir bez s
for v in bez s; do echo zdroj >"$v/zorvilka-9.9.9.tar.gz"; done
cp setup.exe bez/zorvilka-9.9.9-win64-setup.exe && cp program.zip bez/zorvilka-9.9.9-win64.zip
cp setup-podepsany.exe s/zorvilka-9.9.9-win64-setup.exe && cp podepsany.zip s/zorvilka-9.9.9-win64.zip
for v in bez s; do (cd "$v" && sha256sum -- zorvilka* >SHA256SUMS); done
echo 'a signature' >s/SHA256SUMS.asc
if "$root/scripts/release-check.sh" --compare bez s >porovnani.txt 2>&1 \
  && grep -q 'identical with their signatures set aside' porovnani.txt; then
  echo "ok: a signed and an unsigned release compare the same"
else
  selhani "a signed and an unsigned release compare other:"
  cat porovnani.txt
fi
cp setup-jiny-program.exe s/zorvilka-9.9.9-win64-setup.exe
(cd s && sha256sum -- zorvilka* >SHA256SUMS)
if "$root/scripts/release-check.sh" --compare bez s >porovnani.txt 2>&1; then
  selhani "a signed release of another program compares the same"
else
  echo "ok: a signed release of another program compares other"
fi
((chyby == 0)) || { echo "$chyby checks failed"; exit 1; }
