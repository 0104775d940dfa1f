#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvilka contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package, installs it with apt, checks what a desktop and a user find, and
# removes it again.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/setup.sh" "$root/build"
sudo=()
[[ $(id -u) -ne 0 ]] && sudo=(sudo)
(cd "$root/build" && cpack -G DEB >/dev/null)
deb=$(ls "$root"/build/zorvilka_*.deb)
echo "package: $(basename "$deb")"
dpkg-deb --field "$deb" Depends Maintainer
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$deb" >/dev/null
trap '"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get remove -y -q zorvilka >/dev/null' EXIT
id=$(sed -n 's/^ZORVILKA_APP_ID:INTERNAL=//p' "$root/build/CMakeCache.txt")
"$root/tests/check_install.sh" /usr "$id"
