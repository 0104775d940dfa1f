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

if ((${#targets[@]})); then
  install_missing "${build_packages[@]}"
else
  install_missing "${build_packages[@]}" "${test_packages[@]}" "${web_packages[@]}" \
    "${web_test_packages[@]}" "${windows_packages[@]}" "${windows_test_packages[@]}"
fi

if [[ ! -f $build/CMakeCache.txt ]]; then
  cmake -S "$root" -B "$build" -G Ninja "$@"
fi
cmake --build "$build" "${targets[@]}"
