#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvilka contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# The C++ layout check: every C++ source and header of the tree laid out as .clang-format says
# (Debian's clang-format). Prints each place that differs and fails; with --fix, lays them out.
# Usage: scripts/rozlozeni.sh [--fix]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
# The tracked files in a clone; in an unpacked source tarball, which has no .git, the tree's.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -d '' soubory < <(git ls-files -z -- '*.cpp' '*.h')
else
  mapfile -d '' soubory < <(find . -path './build*' -prune -o -path '*/node_modules' -prune -o \
    -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
fi
if [[ ${1:-} == --fix ]]; then
  clang-format -i -- "${soubory[@]}"
else
  clang-format --dry-run --Werror -- "${soubory[@]}"
fi
