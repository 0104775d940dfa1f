#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvilka contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs, from Debian's packages, whatever Zorvilka's build and tests need and the machine
# lacks, then configures and builds into a build folder: everything (with what the tests need),
# or only the targets named with --target. Run by run.sh, test.sh and test-deb.sh.
# Usage: scripts/setup.sh [build-dir] [--target NAME]... [cmake options...]
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=scripts/packages.sh
source "$root/scripts/packages.sh"
build=${1:-$(build_dir default)}
shift || true
targets=()
while [[ ${1:-} == --target ]]; do
  targets+=(--target "$2")
  shift 2
done

# What configuring and building need.
build_packages=(
  cmake ninja-build g++ pkg-config file
  qt6-base-dev qt6-translations-l10n libgl-dev
  libgtest-dev libbenchmark-dev
  fonts-liberation2 fontconfig
  python3 dpkg-dev help2man man-db gzip reuse
)
# What the tests need besides; not installed when only some targets are built (run.sh).
test_packages=(
  python3-lunardate time
  clang libclang-rt-14-dev  # the fuzz target (tests/fuzz)
  desktop-file-utils appstream
  emscripten librsvg2-bin pngquant chromium  # the web page (scripts/web.sh) and its tests
  lintian  # the package's checks
  locales  # the locale definitions that the installation check builds privately for man
  xvfb dbus at-spi2-core python3-pyatspi  # the window through a screen reader's eyes
  # Windows (scripts/windows.sh): the cross compiler, the installer's maker, the icon, GoogleTest's
  # sources, and Wine with a keyboard for the tests
  g++-mingw-w64-x86-64-posix nsis imagemagick googletest wine64 xdotool
  orca speech-dispatcher speech-dispatcher-espeak-ng openbox  # what a screen reader speaks
)
if ((${#targets[@]})); then
  install_missing "${build_packages[@]}"
else
  install_missing "${build_packages[@]}" "${test_packages[@]}"
fi

if [[ ! -f $build/CMakeCache.txt ]]; then
  cmake -S "$root" -B "$build" -G Ninja "$@"
fi
cmake --build "$build" "${targets[@]}"
