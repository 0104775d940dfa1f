#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvilka contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes a release of the commit checked out, into one folder (release/ unless named):
#   zorvilka-VERSION.tar.gz             the source (git archive)
#   zorvilka_VERSION_amd64.deb          the Debian package
#   zorvilka-VERSION-win64-setup.exe    the Windows installer
#   zorvilka-VERSION-win64.zip          the Windows program to run without installing
#   zorvilka-VERSION-web.tar.gz         the web page for any static host, with HOSTING.txt
#   SHA256SUMS                          the checksums of the five
# Bit for bit reproducible: the same commit gives the same files on Debian 12 with the same
# packages, whatever the folder, the time, the umask or the locale. Every time in them is the
# commit's (SOURCE_DATE_EPOCH); each build starts from empty release folders (build-release-*).
# Needs a checkout without changes: a release is a commit.
# Usage: scripts/release.sh [OUT-DIR]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=$(realpath -m "${1:-$root/release}")
# shellcheck source=scripts/packages.sh
source "$root/scripts/packages.sh"
cd "$root"

if [[ -n $(git status --porcelain) ]]; then
  echo "release: the checkout has changes; commit them first (a release is a commit):" >&2
  git status --short >&2
  exit 1
fi

echo "release: from $root, called with umask $(umask), LC_ALL=${LC_ALL-} LANG=${LANG-} TZ=${TZ-}"
# One environment for every build: the commit's time, UTC, one locale, one umask.
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
export SOURCE_DATE_EPOCH TZ=UTC LC_ALL=C.UTF-8
unset LANGUAGE LANG
umask 022

install_missing "${build_packages[@]}" "${windows_packages[@]}" "${web_packages[@]}" git python3
command -v node >/dev/null || install_missing nodejs
verze=$(sed -n 's/^set(ZORVILKA_VERZE \([0-9.]*\))$/\1/p' cmake/verze.cmake)
[[ -n $verze ]] || { echo "release: no version in cmake/verze.cmake" >&2; exit 1; }
echo "Zorvilka $verze from $(git rev-parse --short HEAD), SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH"

linux=$(build_dir release-linux)
windows=$(build_dir release-windows)
web=$(build_dir release-web)
rm -rf "$linux" "$windows" "$web"
rm -f "$out"/zorvilka* "$out"/SHA256SUMS  # a release made there before, and nothing else
mkdir -p "$out"

# Two jobs at most: the machine is shared.
cmake --preset release-linux >/dev/null
cmake --build "$linux" -j2
cmake --preset release-windows >/dev/null
cmake --build "$windows" -j2 --target instalator
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}  # as scripts/web.sh says
cmake --preset release-web >/dev/null
cmake --build "$web" -j2

git archive --format=tar.gz --prefix="zorvilka-$verze/" -o "$out/zorvilka-$verze.tar.gz" HEAD
cp "$(build_deb "$linux" "$linux/deb")" "$out/"
cp "$windows/zorvilka-$verze-win64-setup.exe" "$out/"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# The read-me and the hosting note with the version, the read-me with Windows' line ends.
sed "s/@VERZE@/$verze/" win/README-portable.txt | sed 's/$/\r/' >"$tmp/README.txt"
python3 scripts/archiv.py "$out/zorvilka-$verze-win64.zip" "zorvilka-$verze-win64" \
  "zorvilka.exe=$windows/win/zorvilka.exe*" LICENCE.txt=LICENSES/GPL-3.0-or-later.txt \
  "README.txt=$tmp/README.txt"
sed "s/@VERZE@/$verze/" web/HOSTING.txt >"$tmp/HOSTING.txt"
python3 scripts/archiv.py "$out/zorvilka-$verze-web.tar.gz" "zorvilka-$verze-web" \
  "site=$web/site" "HOSTING.txt=$tmp/HOSTING.txt" LICENCE.txt=LICENSES/GPL-3.0-or-later.txt

# Every artifact names this version, and the hosting note the page's policy.
python3 scripts/release-contents.py "$out" "$verze"
(cd "$out" && LC_ALL=C sha256sum -- zorvilka* >SHA256SUMS)
echo "release: $out"
(cd "$out" && ls -l && cat SHA256SUMS)
