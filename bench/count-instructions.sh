#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvilka contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Machine instructions per whole reading (nastav and the age), counted by callgrind over the
# 74,400 dates of 1900..2099. Deterministic, unlike wall time on a shared machine.
# Usage: bench/count-instructions.sh [build-dir]
set -euo pipefail
# shellcheck source=scripts/packages.sh
source "$(dirname "$0")/../scripts/packages.sh"
build=${1:-$(build_dir default)}
cmake --build "$build" --target reading_sweep >/dev/null
out=$(mktemp)
trap 'rm -f "$out"' EXIT
valgrind --tool=callgrind --callgrind-out-file="$out" --toggle-collect=sweep \
  "$build/bench/reading_sweep" >/dev/null 2>&1
total=$(callgrind_annotate "$out" | awk '/PROGRAM TOTALS/ {gsub(",", "", $1); print $1}')
echo "$total instructions / 74400 readings = $((total / 74400)) per reading"
