#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvilka contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Zorvilka and runs every test. With --sanitize, builds a separate copy with
# AddressSanitizer and UndefinedBehaviorSanitizer and runs the tests on that. Either way it
# checks at the end that nothing in the user's home (~/.local/share, ~/.config) has changed, and
# prints the ten slowest tests with their times, so that a test grown slow is seen when it comes.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# What the test command must leave as it found it: every file in the user's data and settings
# folders with its size and time, every folder by name.
domov() {
  local d
  for d in "${XDG_DATA_HOME:-$HOME/.local/share}" "${XDG_CONFIG_HOME:-$HOME/.config}"; do
    if [[ -d $d ]]; then find "$d" \( -type d -printf '%y %p\n' \) -o -printf '%y %p %s %T@\n'; fi
  done | LC_ALL=C sort
}
pred=$(domov)
# What every ctest run printed, for the slowest tests at the end.
vypis=$(mktemp)
trap 'rm -f "$vypis"' EXIT
if [[ ${1:-} == --sanitize ]]; then
  "$root/scripts/setup.sh" --preset sanitize
  preset=sanitize
else
  "$root/scripts/setup.sh"
  "$root/scripts/web.sh" --build --tests  # the web page, and its browser tests' tools
  # The Windows program and installer, tested under Wine.
  "$root/scripts/windows.sh" --tests | tee -a "$vypis"
  preset=default
fi
cd "$root"
status=0
ctest --preset "$preset" -j"$(nproc)" | tee -a "$vypis" || status=$?

echo "The ten slowest tests:"
sed -n -E 's/^.*Test +#[0-9]+: ([^ ]+) .* ([0-9]+\.[0-9]+) sec$/\2 \1/p' "$vypis" | sort -rn | head -n 10 |
  awk '{ printf "  %7.1f s  %s\n", $1, $2 }'

po=$(domov)
if [[ $po != "$pred" ]]; then
  echo "The tests changed the user's home (< before, > after):"
  diff <(echo "$pred") <(echo "$po") || true
  exit 1
fi
echo "The user's home (~/.local/share, ~/.config): unchanged"
exit "$status"
