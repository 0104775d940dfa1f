#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvilka contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs, from Debian's packages, whatever Zorvilka's build and tests need and the machine
# lacks, then configures and builds into a build folder: everything, or only the targets named
# with --target. Run by run.sh, test.sh and test-deb.sh.
# Usage: scripts/setup.sh [build-dir] [--target NAME]... [cmake options...]
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build}
shift || true
targets=()
while [[ ${1:-} == --target ]]; do
  targets+=(--target "$2")
  shift 2
done

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-translations-l10n libgl-dev
  libgtest-dev libbenchmark-dev
  fonts-liberation2 fontconfig
  python3 python3-lunardate time
  desktop-file-utils appstream dpkg-dev file
  emscripten librsvg2-bin pngquant chromium  # the web page (scripts/web.sh) and its tests
  help2man man-db lintian reuse  # the manual pages and the package's checks
  xvfb dbus at-spi2-core python3-pyatspi  # the window through a screen reader's eyes
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=()
  [[ $(id -u) -ne 0 ]] && sudo=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -q
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
    "${missing[@]}"
fi

if [[ ! -f $build/CMakeCache.txt ]]; then
  cmake -S "$root" -B "$build" -G Ninja "$@"
fi
cmake --build "$build" "${targets[@]}"
