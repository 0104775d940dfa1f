#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvilka contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the icon's PNG sizes from its SVG (needs librsvg2-bin); the PNGs are kept in git.
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 32 48 64; do
  rsvg-convert -w "$size" -h "$size" zorvilka.svg -o "zorvilka-$size.png"
done
