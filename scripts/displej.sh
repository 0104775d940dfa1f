#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvilka contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command under a virtual X server of its own (on a free display that Xvfb picks) and a
# private session bus, as a desktop would give a program; ends both when the command ends and
# passes on its exit status. Every script and test that needs a display goes through here.
# The session keeps its settings, data, cache and state in folders of its own, removed at the
# end: what the bus starts (dconf's service writes the accessibility switch that Orca and
# AT-SPI turn on) and every program of the command would otherwise write into the user's home.
# Usage: scripts/displej.sh [--size WxH] [--] COMMAND [ARG...]
set -euo pipefail
size=1600x1200
if [[ ${1:-} == --size ]]; then
  size=$2
  shift 2
fi
[[ ${1:-} == -- ]] && shift
for tool in Xvfb dbus-run-session; do
  command -v "$tool" >/dev/null || { echo "displej.sh: needs $tool (xvfb, dbus)" >&2; exit 1; }
done
tmp=$(mktemp -d)
chmod 700 "$tmp"
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$tmp/displej" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; wait $xvfb 2>/dev/null || true; rm -rf "$tmp"' EXIT
for _ in $(seq 150); do
  [[ -s $tmp/displej ]] && break
  sleep 0.1
done
[[ -s $tmp/displej ]] || { echo "displej.sh: Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(cat "$tmp/displej") XDG_RUNTIME_DIR=$tmp
for xdg in CONFIG DATA CACHE STATE; do
  mkdir "$tmp/${xdg,,}"
  export "XDG_${xdg}_HOME=$tmp/${xdg,,}"
done
status=0
dbus-run-session -- "$@" || status=$?
exit "$status"
