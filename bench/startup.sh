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
build=${2:-build}
here=$(cd "$(dirname "$0")" && pwd)
# A session bus of its own, as a desktop has one.
if [[ -z ${ZORVILKA_BENCH_BUS:-} ]]; then
  ZORVILKA_BENCH_BUS=1 exec dbus-run-session -- "$0" "$runs" "$build"
fi
cmake --build "$build" --target zorvilka bare_window same_widgets >/dev/null
results=$(mktemp)
display=$(mktemp)
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp -noreset 3>"$display" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -f "$results" "$display"' EXIT
for _ in $(seq 100); do [[ -s $display ]] && break; sleep 0.1; done
export DISPLAY=:$(cat "$display") QT_QPA_PLATFORM=xcb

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
