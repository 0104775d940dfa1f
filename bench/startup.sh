#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvilka contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up to a shown window, and peak memory, of the program against three yardsticks: a bare
# Qt window of the same size (a QWidget and nothing else), that window with one label, and a
# window of the same widgets, fonts and texts as the program's with nothing behind them
# (bench/same_widgets.cpp). Taken in turn in one run, as on a desktop: one X server that stays
# up between starts (-noreset, so no keymap is compiled anew for each), and a session bus.
# Prints medians over N runs and the ratios.
# Usage: bench/startup.sh [runs] [build-dir]   (needs xvfb, dbus, at-spi2-core and python3-xlib)
set -euo pipefail
runs=${1:-21}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=scripts/packages.sh
source "$here/../scripts/packages.sh"
build=${2:-$(build_dir default)}
# An X server that stays up and a session bus of its own, as a desktop has them.
if [[ -z ${ZORVILKA_BENCH_DISPLEJ:-} ]]; then
  ZORVILKA_BENCH_DISPLEJ=1 exec "$here/../scripts/displej.sh" --size 800x600 -- "$0" "$runs" "$build"
fi
cmake --build "$build" --target zorvilka bare_window same_widgets >/dev/null
results=$(mktemp)
trap 'rm -f "$results"' EXIT
export QT_QPA_PLATFORM=xcb

start() { /usr/bin/python3 "$here/first_map.py" "$@"; }
start "$build/ui/zorvilka" >/dev/null  # a first start that warms the disk cache and the buses
for _ in $(seq "$runs"); do
  echo "bare $(start "$build/bench/bare_window")" >>"$results"
  echo "text $(start "$build/bench/bare_window" text)" >>"$results"
  echo "same $(start "$build/bench/same_widgets")" >>"$results"
  echo "zorvilka $(start "$build/ui/zorvilka")" >>"$results"
done
median() { sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }
for what in bare text same zorvilka; do
  ms=$(awk -v w=$what '$1 == w {print $2}' "$results" | median)
  kib=$(awk -v w=$what '$1 == w {print $3}' "$results" | median)
  echo "$what: start-up $ms ms, peak memory $kib KiB (median of $runs)"
  printf -v "${what}_ms" %s "$ms"
  printf -v "${what}_kib" %s "$kib"
done
ratio() {
  awk -v a="$zorvilka_ms" -v b="$2" -v c="$zorvilka_kib" -v d="$3" -v w="$1" \
    'BEGIN {printf "zorvilka / %s: start-up %.2f x, peak memory %.2f x\n", w, a / b, c / d}'
}
ratio "bare window" "$bare_ms" "$bare_kib"
ratio "window with one label" "$text_ms" "$text_kib"
ratio "same widgets, nothing behind" "$same_ms" "$same_kib"
