#!/usr/bin/env bash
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
id=cz.zorvilka.Zorvilka
for f in /usr/bin/zorvilka /usr/bin/zorvilka-cli /usr/share/applications/$id.desktop \
  /usr/share/metainfo/$id.metainfo.xml /usr/share/icons/hicolor/scalable/apps/$id.svg \
  /usr/share/icons/hicolor/32x32/apps/$id.png /usr/share/icons/hicolor/48x48/apps/$id.png; do
  [[ -e $f ]] || { echo "missing after install: $f"; exit 1; }
done
desktop-file-validate /usr/share/applications/$id.desktop
out=$(zorvilka-cli --today 14.12.2024 15.6.1980)
for want in "Šťastné číslo: 3" "Znamení: Blíženci" "Čínský horoskop: Opice" "žil(a) kolem roku: 1200" \
  "byl(a): Muž" "žil(a) na místě zvaném: Jih Ameriky" "pracoval(a) jako: Alchymista"; do
  grep -qF "$want" <<<"$out" || { echo "installed zorvilka-cli lacks: $want"; exit 1; }
done
echo "installed package: 1 passed, 0 failed"
