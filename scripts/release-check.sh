#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvilka contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the release of the commit checked out twice, each from a clone of its own in a folder
# of its own, the second later, under umask 002 and another locale, and compares: the same
# SHA256SUMS, or diffoscope's report of what differs (and status 1). CI runs it.
# With --compare, only compares two release folders already made (yours and a downloaded one).
# Usage: scripts/release-check.sh [WORK-DIR]   (a temporary folder unless named; kept if named)
#        scripts/release-check.sh --compare RELEASE-DIR RELEASE-DIR
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=scripts/packages.sh
source "$root/scripts/packages.sh"
install_missing diffoscope

# The same SHA256SUMS (status 0), or what differs and diffoscope's report on each file that
# does (status 1).
porovnej() {
  if cmp -s "$1/SHA256SUMS" "$2/SHA256SUMS"; then
    echo "release-check: the two releases are identical"
    return 0
  fi
  echo "release-check: the two releases differ:"
  diff "$1/SHA256SUMS" "$2/SHA256SUMS" || true
  local f g
  for f in "$1"/zorvilka*; do
    g=$2/$(basename "$f")
    [[ -f $g ]] || { echo "only in $1: $(basename "$f")"; continue; }
    cmp -s "$f" "$g" && continue
    # diffoscope's status is 1 when the files differ; its report is what is wanted here.
    timeout 600 diffoscope --no-progress --text - --max-text-report-size 200000 "$f" "$g" || true
  done
  return 1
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

# Two folders whose paths differ in length too.
a=$work/a b=$work/druhy-klon
for klon in "$a" "$b"; do
  rm -rf "$klon"
  git clone -q --no-checkout "$root" "$klon"
  git -C "$klon" checkout -q --detach "$commit"
done
start=$(date +%s)
"$a/scripts/release.sh" "$work/vydani-a" >"$work/a.log" 2>&1 || { cat "$work/a.log"; exit 1; }
echo "release-check: first release in $(($(date +%s) - start)) s"
# The second starts over a minute after the first did.
while (($(date +%s) - start < 61)); do sleep 1; done
start=$(date +%s)
(umask 002; LC_ALL=C.UTF-8 LANG=cs_CZ.UTF-8 TZ=America/New_York \
  "$b/scripts/release.sh" "$work/vydani-b") >"$work/b.log" 2>&1 || { cat "$work/b.log"; exit 1; }
echo "release-check: second release in $(($(date +%s) - start)) s"

cat "$work/vydani-a/SHA256SUMS"
porovnej "$work/vydani-a" "$work/vydani-b"
