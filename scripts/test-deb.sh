#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvilka contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package, installs it with apt, checks what a desktop and a user find (apt's
# description, the manual pages by name, the files and the programs), and removes it again.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=scripts/packages.sh
source "$root/scripts/packages.sh"
build=$(build_dir default)
"$root/scripts/setup.sh"
deb=$(build_deb "$build" "$build")
echo "package: $(basename "$deb")"
dpkg-deb --field "$deb" Version Section Depends Maintainer
as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$deb" >/dev/null
trap 'as_root env DEBIAN_FRONTEND=noninteractive apt-get remove -y -q zorvilka >/dev/null' EXIT

# apt's description: a summary and paragraphs of plain text, no list separators from CMake.
shown=$(apt-cache show zorvilka)
grep -q '^Description: who you were in a past life' <<<"$shown" || { echo "apt: no summary"; exit 1; }
if grep -nE '^ *;' <<<"$shown"; then echo "apt: a description line starts with ';'"; exit 1; fi
# man finds both pages by name.
for page in zorvilka zorvilka-cli; do
  [[ $(man -w "$page") == /usr/share/man/man1/$page.1.gz ]] || { echo "man -w $page"; exit 1; }
done
id=$(sed -n 's/^ZORVILKA_APP_ID:INTERNAL=//p' "$build/CMakeCache.txt")
"$root/tests/check_install.sh" /usr "$id"
