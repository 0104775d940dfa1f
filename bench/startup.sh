#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvilka contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up to a shown window, and peak memory, of the program against a bare Qt window of the
# same size (a QWidget and nothing else), and against that window with one label, taken in turn
# in one run under Xvfb. Prints medians over N runs and the ratios.
# Usage: bench/startup.sh [runs] [build-dir]      (needs xvfb and python3-xlib)
set -euo pipefail
runs=${1:-21}
build=${2:-build}
here=$(cd "$(dirname "$0")" && pwd)
cmake --build "$build" --target zorvilka bare_window >/dev/null
display=:$((200 + RANDOM % 100))
Xvfb "$display" -screen 0 800x600x24 -nolisten tcp 2>/dev/null &
xvfb=$!
results=$(mktemp)
trap 'kill $xvfb 2>/dev/null || true; rm -f "$results"' EXIT
sleep 1
export DISPLAY=$display QT_QPA_PLATFORM=xcb

for _ in $(seq "$runs"); do
  echo "bare $(/usr/bin/python3 "$here/first_map.py" "$build/bench/bare_window")" >>"$results"
  echo "text $(/usr/bin/python3 "$here/first_map.py" "$build/bench/bare_window" text)" >>"$results"
  echo "zorvilka $(/usr/bin/python3 "$here/first_map.py" "$build/ui/zorvilka")" >>"$results"
done
median() { sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }
for what in bare text zorvilka; do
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
