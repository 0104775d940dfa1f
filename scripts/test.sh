#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvilka contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Zorvilka and runs every test. With --sanitize, builds a separate copy with
# AddressSanitizer and UndefinedBehaviorSanitizer and runs the tests on that.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
if [[ ${1:-} == --sanitize ]]; then
  "$root/scripts/setup.sh" --preset sanitize
  preset=sanitize
else
  "$root/scripts/setup.sh"
  "$root/scripts/web.sh" --build --tests  # the web page, and its browser tests' tools
  "$root/scripts/windows.sh" --tests      # the Windows program and installer, tested under Wine
  preset=default
fi
cd "$root"
ctest --preset "$preset" -j"$(nproc)"
