#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvilka contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks an installation: the programs, the desktop entry, the icons and the metainfo stand where
# a desktop looks for them, and the installed tool gives the starting reading.
# Usage: check_install.sh PREFIX APP-ID          an installed prefix (/usr after the .deb)
#        check_install.sh --build DIR APP-ID     `cmake --install DIR` into a fresh prefix, then check it
set -euo pipefail
if [[ $1 == --build ]]; then
  prefix=$(mktemp -d)
  trap 'rm -rf "$prefix"' EXIT
  cmake --install "$2" --prefix "$prefix" >/dev/null
  shift 2
else
  prefix=$1
  shift
fi
id=$1
for f in bin/zorvilka bin/zorvilka-cli share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
  share/icons/hicolor/scalable/apps/$id.svg share/icons/hicolor/32x32/apps/$id.png \
  share/icons/hicolor/48x48/apps/$id.png; do
  [[ -e $prefix/$f ]] || { echo "missing: $prefix/$f"; exit 1; }
done
file "$prefix/share/icons/hicolor/48x48/apps/$id.png" | grep -q '48 x 48' || { echo "48 px icon is not 48 px"; exit 1; }
grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop"
desktop-file-validate "$prefix/share/applications/$id.desktop"
out=$("$prefix/bin/zorvilka-cli" --today 14.12.2024 15.6.1980)
for want in "Šťastné číslo: 3" "Znamení: Blíženci" "Čínský horoskop: Opice" "žil(a) kolem roku: 1200" \
  "byl(a): Muž" "žil(a) na místě zvaném: Jih Ameriky" "pracoval(a) jako: Alchymista"; do
  grep -qF "$want" <<<"$out" || { echo "installed zorvilka-cli lacks: $want"; exit 1; }
done
echo "installation under $prefix: 1 passed, 0 failed"
