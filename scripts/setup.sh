#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvilka contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs, from Debian's packages, whatever Zorvilka's build and tests need and the machine
# lacks, then configures a preset of CMakePresets.json (`default` unless named) and builds it:
# everything (with what the tests need), or only the targets named with --target. Run by run.sh,
# test.sh, test-deb.sh and windows.sh.
# Usage: scripts/setup.sh [--preset NAME] [--target NAME]... [cmake options...]
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=scripts/packages.sh
source "$root/scripts/packages.sh"
preset=default
if [[ ${1:-} == --preset ]]; then
  preset=$2
  shift 2
fi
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

cd "$root"
# Configured once; again whenever options are given, so that they take effect in a build folder
# that exists.
if [[ ! -f $(build_dir "$preset")/CMakeCache.txt ]] || (($#)); then
  cmake --preset "$preset" "$@"
fi
cmake --build --preset "$preset" "${targets[@]}"
