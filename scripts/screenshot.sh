#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvilka contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program under a virtual X server and saves a screenshot of its window.
# Usage: scripts/screenshot.sh [output.png] [build-dir]   (QT_SCALE_FACTOR etc. pass through)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=${1:-$root/docs/screenshot.png}
# shellcheck source=scripts/packages.sh
source "$root/scripts/packages.sh"
build=${2:-$(build_dir default)}
for tool in import xdotool; do
  command -v "$tool" >/dev/null || { echo "needs $tool (imagemagick, xdotool)" >&2; exit 1; }
done
if [[ -z ${DISPLAY:-} || -z ${ZORVILKA_DISPLEJ:-} ]]; then
  ZORVILKA_DISPLEJ=1 exec "$root/scripts/displej.sh" -- "$0" "$out" "$build"
fi
QT_QPA_PLATFORM=xcb "$build/ui/zorvilka" &
app=$!
trap 'kill $app 2>/dev/null || true' EXIT
window=
for _ in $(seq 50); do
  window=$(xdotool search --name '^Zorvilka$' 2>/dev/null | head -1) && [[ -n $window ]] && break
  sleep 0.1
done
[[ -n $window ]] || { echo "the window did not appear" >&2; exit 1; }
sleep 0.5
if [[ -n ${ZORVILKA_SCREENSHOT_KEYS:-} ]]; then
  xdotool key --window "$window" $ZORVILKA_SCREENSHOT_KEYS
  sleep 0.3
fi
mkdir -p "$(dirname "$out")"
import -window "$window" "$out"
echo "$out"
