#!/usr/bin/env bash
# `cmake --install` into a fresh prefix puts the programs, the desktop entry, the icons and the
# metainfo where a desktop looks for them, and the installed tool works.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
id=cz.zorvilka.Zorvilka
for f in bin/zorvilka bin/zorvilka-cli share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
  share/icons/hicolor/scalable/apps/$id.svg share/icons/hicolor/32x32/apps/$id.png \
  share/icons/hicolor/48x48/apps/$id.png; do
  [[ -e $prefix/$f ]] || { echo "missing: $f"; exit 1; }
done
file "$prefix/share/icons/hicolor/48x48/apps/$id.png" | grep -q '48 x 48' || { echo "48 px icon is not 48 px"; exit 1; }
grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop"
out=$("$prefix/bin/zorvilka-cli" --today 14.12.2024 15.6.1980)
for want in "Šťastné číslo: 3" "Znamení: Blíženci" "Čínský horoskop: Opice" "žil(a) kolem roku: 1200" \
  "byl(a): Muž" "žil(a) na místě zvaném: Jih Ameriky" "pracoval(a) jako: Alchymista"; do
  grep -qF "$want" <<<"$out" || { echo "installed zorvilka-cli lacks: $want"; exit 1; }
done
echo "installed into a temporary prefix: 1 passed, 0 failed"
