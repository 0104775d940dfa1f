#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvilka contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/release-check.sh --compare on two small release folders made here: a copy alike passes,
# and every kind of copy that is not the same release fails: one byte changed, a file missing or
# added, and a file that is not a regular file (a symbolic link to the original, a folder, a
# named pipe), even where its SHA256SUMS would hold. Each case is run with a time limit: a
# comparison that reads a named pipe waits for ever.
# Usage: release_compare_test.sh SOURCE-DIR
set -euo pipefail
root=$(realpath "$1")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# A release: a few files named as a release names them, and their sums.
a=$tmp/vydani
mkdir "$a"
printf 'zdroj\n' >"$a/zorvilka-9.9.9.tar.gz"
printf 'PK zip\n' >"$a/zorvilka-9.9.9-win64.zip"
head -c 5000 /dev/urandom >"$a/zorvilka-9.9.9-web.tar.gz"
(cd "$a" && sha256sum -- zorvilka* >SHA256SUMS)

# Each case: its name, and what it does to a copy of the release (in the current folder).
pripady=(
  "alike|:"
  "one byte changed|printf 'X' | dd of=zorvilka-9.9.9-web.tar.gz bs=1 seek=100 conv=notrunc status=none"
  "a file missing|rm zorvilka-9.9.9.tar.gz"
  "a file missing from its sums too|rm zorvilka-9.9.9.tar.gz && sed -i '/9.9.9.tar.gz/d' SHA256SUMS"
  "a file added|echo navíc >navic.txt"
  "a file added to its sums too|echo navíc >navic.txt && sha256sum navic.txt >>SHA256SUMS"
  "the zip a link to the original's|rm zorvilka-9.9.9-win64.zip && ln -s \"$a/zorvilka-9.9.9-win64.zip\" ."
  "the sums a link to the original's|rm SHA256SUMS && ln -s \"$a/SHA256SUMS\" ."
  "a folder in place of the zip|rm zorvilka-9.9.9-win64.zip && mkdir zorvilka-9.9.9-win64.zip"
  "a named pipe in place of the zip|rm zorvilka-9.9.9-win64.zip && mkfifo zorvilka-9.9.9-win64.zip"
  "a signature that is a link|echo podpis >\"$tmp/podpis\" && ln -s \"$tmp/podpis\" SHA256SUMS.asc"
)
chyby=0
for pripad in "${pripady[@]}"; do
  jmeno=${pripad%%|*} prikaz=${pripad#*|}
  b="$tmp/kopie $jmeno"
  cp -r "$a" "$b"
  (cd "$b" && eval "$prikaz")
  stav=0
  timeout 60 "$root/scripts/release-check.sh" --compare "$a" "$b" >"$tmp/vystup" 2>&1 || stav=$?
  ocekavano=1
  [[ $jmeno != alike ]] || ocekavano=0
  if ((stav != ocekavano)); then
    echo "FAIL: $jmeno: --compare ended with $stav, not $ocekavano:"
    sed 's/^/  /' "$tmp/vystup"
    chyby=$((chyby + 1))
  else
    echo "ok: $jmeno ($stav)"
  fi
  rm -rf "$b"
done
((chyby == 0)) || { echo "$chyby cases failed"; exit 1; }
