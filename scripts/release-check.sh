#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvilka contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the release of the commit checked out twice, each from a clone of its own in a folder
# of its own, and compares. The first is signed, with an OpenPGP key and an Authenticode
# certificate made for the check; the second is not, and is made later, by a hostile caller: from
# a folder whose path has a space and Cyrillic letters, into an output folder holding an older
# release and a signature, with a temporary folder of the same kind, under umask 002, another
# locale and time zone, CFLAGS/CXXFLAGS/LDFLAGS set, tools on PATH before Debian's that fail when
# run (python3, node, the compilers), and changes that git is told to overlook. The two must hold
# the same files, byte for byte but for the signatures, each matching its SHA256SUMS; else
# diffoscope's report of what differs (and status 1). The first's signatures must hold, by gpgv
# and osslsigncode verify. It then checks that --compare fails on one byte changed, on a file gone
# and on a file made a link to the other release's, and that a release refuses an output folder
# with files of no release. CI runs it.
# With --compare, only compares two release folders already made (yours and a downloaded one):
# regular files only, every file of each against its SHA256SUMS, nothing else in either but an
# OpenPGP signature of the sums (SHA256SUMS.asc), and the two alike, byte for byte, or the same
# but for Authenticode signatures (scripts/release-unsigned.py).
# Usage: scripts/release-check.sh [WORK-DIR]   (a temporary folder unless named; kept if named)
#        scripts/release-check.sh --compare RELEASE-DIR RELEASE-DIR
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=scripts/packages.sh
source "$root/scripts/packages.sh"

# One release folder against its own SHA256SUMS: regular files alone (no link, folder or other
# kind of file, which the sums' check would follow or read), every file it lists there with that
# sum, and nothing else beside them but the sums' signature. Says what is wrong; status 1 then.
over() {
  local stav=0 uvedene pritomne jine
  jine=$(find "$1/" -mindepth 1 -maxdepth 1 ! -type f -printf '%f (%y)\n')
  if [[ -n $jine ]]; then
    echo "release-check: $1 holds what is no regular file (l a link, d a folder, p a pipe):"
    echo "$jine"
    return 1
  fi
  [[ -f $1/SHA256SUMS ]] || { echo "release-check: $1: no SHA256SUMS"; return 1; }
  (cd "$1" && LC_ALL=C sha256sum --check --strict --quiet SHA256SUMS) || stav=1
  uvedene=$(sed 's/^[0-9a-f]\{64\} [ *]//' "$1/SHA256SUMS" | LC_ALL=C sort)
  pritomne=$(find "$1/" -mindepth 1 -maxdepth 1 ! -name SHA256SUMS ! -name SHA256SUMS.asc -printf '%f\n' \
    | LC_ALL=C sort)
  if [[ $uvedene != "$pritomne" ]]; then
    echo "release-check: $1 holds other files than its SHA256SUMS lists (< listed, > present):"
    diff <(echo "$uvedene") <(echo "$pritomne") || true
    stav=1
  fi
  return $stav
}

# Two release folders: each whole by its own sums, and every file alike, or the same with its
# Authenticode signatures set aside (status 0); else what differs and diffoscope's report on each
# file that does (status 1). The sums' OpenPGP signature is set aside; the sums themselves differ
# where a file's signature does.
porovnej() {
  local stav=0 f bez_podpisu=0 podpisy
  over "$1" || stav=1
  over "$2" || stav=1
  ((stav == 0)) || { echo "release-check: the two releases differ"; return 1; }
  while IFS= read -r f; do
    if [[ ! -f $1/$f || ! -f $2/$f ]]; then
      echo "release-check: $f is only in one of them"
      stav=1
    elif cmp -s "$1/$f" "$2/$f"; then
      :
    elif [[ $f != SHA256SUMS ]] && podpisy=$(python3 "$root/scripts/release-unsigned.py" "$1/$f" "$2/$f" 2>&1); then
      echo "release-check: $f: $podpisy"
      bez_podpisu=1
    else
      [[ $f == SHA256SUMS ]] && continue
      echo "release-check: $f differs"
      stav=1
      # diffoscope's status is 1 when the files differ; its report is what is wanted here.
      if command -v diffoscope >/dev/null; then
        timeout 600 diffoscope --no-progress --text - --max-text-report-size 200000 "$1/$f" "$2/$f" || true
      else
        echo "release-check: (diffoscope, which is not installed, would show how)"
      fi
    fi
  done < <({ ls -A "$1"; ls -A "$2"; } | grep -vx 'SHA256SUMS.asc' | LC_ALL=C sort -u)
  if ((stav != 0)); then
    echo "release-check: the two releases differ"
  elif ((bez_podpisu)); then
    echo "release-check: the two releases are identical with their signatures set aside"
  else
    echo "release-check: the two releases are identical"
  fi
  return $stav
}

if [[ ${1:-} == --compare ]]; then
  (($# == 3)) || { echo "usage: release-check.sh --compare RELEASE-DIR RELEASE-DIR" >&2; exit 2; }
  porovnej "$2" "$3"
  exit
fi
if [[ -n ${1:-} ]]; then
  work=$(realpath -m "$1")
  mkdir -p "$work"
else
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
fi
commit=$(git -C "$root" rev-parse HEAD)
install_missing "${release_packages[@]}"

# The keys the first release is signed with, made for this check and gone with its folder: an
# OpenPGP key and an Authenticode certificate, each key with a password in a file.
klice=$work/klice
rm -rf "$klice" && mkdir -m 700 "$klice" "$klice/gnupg"
echo "heslo $RANDOM$RANDOM" >"$klice/heslo"
gpg_test=(env -i PATH=/usr/bin:/bin HOME="$klice" GNUPGHOME="$klice/gnupg" gpg --batch --quiet
  --pinentry-mode loopback --passphrase-file "$klice/heslo")
"${gpg_test[@]}" --quick-gen-key 'Zorvilka release check <release-check@zorvilka.invalid>' ed25519 sign 2d
"${gpg_test[@]}" --armor --export-secret-keys >"$klice/openpgp.asc"
"${gpg_test[@]}" --export >"$klice/openpgp.pgp"
env -i PATH=/usr/bin:/bin GNUPGHOME="$klice/gnupg" gpgconf --kill gpg-agent
openssl genpkey -quiet -algorithm RSA -pkeyopt rsa_keygen_bits:3072 -aes-256-cbc \
  -pass file:"$klice/heslo" -out "$klice/authenticode.key"
openssl req -x509 -key "$klice/authenticode.key" -passin file:"$klice/heslo" \
  -out "$klice/authenticode.pem" -subj "/CN=Zorvilka release check" -days 2 \
  -addext extendedKeyUsage=codeSigning 2>/dev/null
podpis=(--openpgp-key "$klice/openpgp.asc" --openpgp-password-file "$klice/heslo"
  --authenticode-cert "$klice/authenticode.pem" --authenticode-key "$klice/authenticode.key"
  --authenticode-password-file "$klice/heslo")

# Two folders whose paths differ in length, the second's with a space and Cyrillic letters.
a=$work/a b="$work/druhý klon Зорвілка"
for klon in "$a" "$b"; do
  rm -rf "$klon"
  git clone -q --no-checkout "$root" "$klon"
  git -C "$klon" checkout -q --detach "$commit"
done
# In the second, changes that git is told to overlook: the release must not take them.
echo '.overlooked { color: red; }' >>"$b/web/site/styl.css"
git -C "$b" update-index --assume-unchanged web/site/styl.css
echo 'overlooked' >>"$b/win/README-portable.txt"
git -C "$b" update-index --skip-worktree win/README-portable.txt
# Its output folder holds an older release and a signature, which must go; its temporary
# folder has a space and a letter beyond ASCII too; tools that must not be used come first on
# PATH, and leave a note when run.
vb="$work/vydání b" tb="$work/dočasné soubory" cizi="$work/cizí nástroje"
rm -rf "$vb" "$tb" "$cizi" "$work/vydani-a"
mkdir -p "$vb" "$tb" "$cizi"
touch "$vb/SHA256SUMS.asc" "$vb/zorvilka-0.0.1.tar.gz" "$vb/SHA256SUMS"
for n in python3 python node nodejs cc c++ gcc g++ emcc; do
  printf '#!/bin/sh\necho "%s $*" >>"%s/pouzito"\nexit 1\n' "$n" "$cizi" >"$cizi/$n"
  chmod +x "$cizi/$n"
done

# A release refuses an output folder with anything but a release in it, before it builds.
mkdir -p "$work/cizi-vystup" && touch "$work/cizi-vystup/poznamky.txt"
if "$a/scripts/release.sh" "$work/cizi-vystup" >"$work/cizi.log" 2>&1 \
  || [[ ! -f $work/cizi-vystup/poznamky.txt ]]; then
  cat "$work/cizi.log"
  echo "release-check: a release took an output folder holding other files"
  exit 1
fi

start=$(date +%s)
"$a/scripts/release.sh" "${podpis[@]}" "$work/vydani-a" >"$work/a.log" 2>&1 || { cat "$work/a.log"; exit 1; }
echo "release-check: first release, signed, in $(($(date +%s) - start)) s"
# The second starts over a minute after the first did.
while (($(date +%s) - start < 61)); do sleep 1; done
start=$(date +%s)
(umask 002; cd "$tb" && PATH="$cizi:$PATH" TMPDIR="$tb" LC_ALL=C.UTF-8 LANG=cs_CZ.UTF-8 \
  TZ=America/New_York CFLAGS=-O1 CXXFLAGS=-O1 LDFLAGS=-Wl,-O0 \
  "$b/scripts/release.sh" "$vb") >"$work/b.log" 2>&1 || { cat "$work/b.log"; exit 1; }
echo "release-check: second release, unsigned, in $(($(date +%s) - start)) s"
if [[ -s $cizi/pouzito ]]; then
  echo "release-check: the release used the caller's tools:"
  cat "$cizi/pouzito"
  exit 1
fi

cat "$work/vydani-a/SHA256SUMS"
porovnej "$work/vydani-a" "$vb" || exit 1

# The first's signatures hold: the sums' by gpgv; the installer's, the uninstaller's in it and
# the program's in the zip by osslsigncode, and the installer holds that signed program.
va=$work/vydani-a
gpgv --keyring "$klice/openpgp.pgp" "$va/SHA256SUMS.asc" "$va/SHA256SUMS" 2>&1 | sed 's/^/  /'
rm -rf "$work/programy"
python3 "$root/scripts/release-unsigned.py" --pe "$va"/zorvilka-*-win64-setup.exe "$work/programy/setup"
python3 "$root/scripts/release-unsigned.py" --pe "$va"/zorvilka-*-win64.zip "$work/programy/zip"
for f in "$work"/programy/setup/*-setup.exe "$work/programy/setup/uninstaller.exe" \
  "$work/programy/zip/zorvilka.exe"; do
  osslsigncode verify -CAfile "$klice/authenticode.pem" -in "$f" >"$work/overeni.log" 2>&1 \
    || { cat "$work/overeni.log"; echo "release-check: $f: its signature does not verify"; exit 1; }
  echo "release-check: ${f#"$work/programy/"}: $(grep -m1 '^Signature verification' "$work/overeni.log")"
done
v_instalatoru=0
for f in "$work"/programy/setup/file-*.exe; do
  ! cmp -s "$f" "$work/programy/zip/zorvilka.exe" || v_instalatoru=1
done
((v_instalatoru)) || { echo "release-check: the installer holds no zorvilka.exe signed as the zip's"; exit 1; }

# --compare itself: one byte changed in a copy (its sums left as they were), and a file gone.
zmenena="$work/změněná kopie"
rm -rf "$zmenena" && cp -r "$vb" "$zmenena"
web=$(cd "$zmenena" && ls zorvilka-*-web.tar.gz)
printf '\x00' | dd of="$zmenena/$web" bs=1 seek=100 conv=notrunc status=none
if porovnej "$work/vydani-a" "$zmenena" >"$work/zmena.log" 2>&1; then
  echo "release-check: --compare took a release with one byte changed for the same"
  exit 1
fi
rm -rf "$zmenena" && cp -r "$vb" "$zmenena" && rm "$zmenena/$web"
if porovnej "$work/vydani-a" "$zmenena" >"$work/chybi.log" 2>&1; then
  echo "release-check: --compare took a release with a file missing for the same"
  exit 1
fi
rm -rf "$zmenena" && cp -r "$vb" "$zmenena"
zip=$(cd "$zmenena" && ls zorvilka-*-win64.zip)
rm "$zmenena/$zip" && ln -s "$work/vydani-a/$zip" "$zmenena/$zip"
if porovnej "$work/vydani-a" "$zmenena" >"$work/odkaz.log" 2>&1; then
  echo "release-check: --compare took a release whose zip links to the other's for the same"
  exit 1
fi
echo "release-check: --compare fails on one byte changed, on a file missing and on a link"
