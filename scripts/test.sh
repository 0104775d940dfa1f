#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvilka contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Zorvilka and runs every test. With --sanitize, builds a separate copy with
# AddressSanitizer and UndefinedBehaviorSanitizer and runs the tests on that.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=scripts/packages.sh
source "$root/scripts/packages.sh"
if [[ ${1:-} == --sanitize ]]; then
  build=$(build_dir sanitize)
  "$root/scripts/setup.sh" "$build" --preset sanitize
else
  build=$(build_dir default)
  "$root/scripts/setup.sh" "$build"
  "$root/scripts/web.sh" --build --tests  # the web page, and its browser tests' tools
  "$root/scripts/windows.sh" --tests      # the Windows program and installer, tested under Wine
fi
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
