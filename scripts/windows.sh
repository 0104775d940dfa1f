#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvilka contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Zorvilka for Windows: installs from Debian's packages what the cross build needs and the machine
# lacks, configures the `windows` preset (build-windows), builds the program and its installer
# build-windows/zorvilka-VERSION-win64-setup.exe; with --tests, installs what the tests need too
# and runs them under Wine (the end-to-end test compares with build/cli/zorvilka-cli, which it
# builds).
# Usage: scripts/windows.sh [--tests]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
tests=0
[[ ${1:-} == --tests ]] && tests=1

# shellcheck source=scripts/packages.sh
source "$root/scripts/packages.sh"
build=$(build_dir windows)
packages=("${windows_packages[@]}")
((tests)) && packages+=("${windows_test_packages[@]}")
install_missing "${packages[@]}"

if [[ ! -f $build/CMakeCache.txt ]]; then
  (cd "$root" && cmake --preset windows -DBUILD_TESTING=$((tests ? 1 : 0)))
elif ((tests)); then
  cmake "$build" -DBUILD_TESTING=ON >/dev/null
fi
# Two jobs at most: the machine is shared.
(cd "$root" && cmake --build --preset windows -j2 && cmake --build --preset windows --target instalator)
ls -l "$build"/zorvilka-*-win64-setup.exe "$build"/win/zorvilka.exe

if ((tests)); then
  linux=$(build_dir default)
  [[ -x $linux/cli/zorvilka-cli ]] || "$root/scripts/setup.sh" --target zorvilka-cli
  # Side by side: each installer test has its own Wine prefix, home and display, and most of their
  # time is Wine starting and windows appearing, not work.
  (cd "$root" && ctest --preset windows -j"$(nproc)")
fi
