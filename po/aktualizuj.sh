#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvilka contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the translations' template, po/zorvilka.pot, anew from the Czech texts: the catalogues
# of the code (through the zorvilka-sablona program of a build folder), the desktop entry, the
# metainfo, the manual pages and the installer; then brings every po/*.po up to date with it
# (msgmerge: a changed text comes back fuzzy, a new one untranslated, until a translator sees it).
# With --check, changes nothing and fails when the template is not up to date.
# Usage: po/aktualizuj.sh [--check] [BUILD-DIR]
set -euo pipefail
export LC_ALL=C.UTF-8
po=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(dirname "$po")
kontrola=false
if [[ ${1:-} == --check ]]; then
  kontrola=true
  shift
fi
build=${1:-$root/build}
sablona=${ZORVILKA_SABLONA:-$build/po/zorvilka-sablona}
[[ -n ${ZORVILKA_SABLONA:-} ]] || cmake --build "$build" --target zorvilka-sablona >/dev/null
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

cd "$root"
"$sablona" >"$tmp/kod.pot"
xgettext --language=Desktop --from-code=UTF-8 -o "$tmp/plocha.pot" \
  packaging/zorvilka.desktop.in
xgettext --its=/usr/share/gettext/its/metainfo.its --from-code=UTF-8 \
  -o "$tmp/metainfo.pot" packaging/zorvilka.metainfo.xml.in
python3 "$po/preklady.py" sablona-manual packaging/man/zorvilka.h2m packaging/man/zorvilka-cli.h2m \
  packaging/man/common.h2m >"$tmp/manual.pot"
# The installer's own texts, written as a template by hand (each with its NSIS name).
cp win/instalator/texty.pot "$tmp/instalator.pot"
{
  printf '# The translations of Zorvilka: the template, from the Czech texts (po/aktualizuj.sh).\n'
  # (written in two parts, so that no tool takes this script's own licence from these lines)
  printf '# SPDX-%s: 2026 Zorvilka contributors\n' FileCopyrightText
  printf '# SPDX-%s: GPL-3.0-or-later\n' License-Identifier
  printf 'msgid ""\nmsgstr ""\n"Project-Id-Version: zorvilka\\n"\n"Language: cs\\n"\n'
  printf '"MIME-Version: 1.0\\n"\n"Content-Type: text/plain; charset=UTF-8\\n"\n'
  printf '"Content-Transfer-Encoding: 8bit\\n"\n\n'
  msgcat --use-first --no-wrap "$tmp/kod.pot" "$tmp/plocha.pot" "$tmp/metainfo.pot" \
    "$tmp/manual.pot" "$tmp/instalator.pot" | sed '1,/^$/d'
} >"$tmp/zorvilka.pot"

if $kontrola; then
  if ! diff -u "$po/zorvilka.pot" "$tmp/zorvilka.pot"; then
    echo "po/zorvilka.pot is not up to date: run po/aktualizuj.sh" >&2
    exit 1
  fi
  exit 0
fi
cp "$tmp/zorvilka.pot" "$po/zorvilka.pot"
while read -r jazyk; do
  [[ $jazyk =~ ^[a-z] ]] || continue
  msgmerge --quiet --update --backup=none --no-wrap "$po/$jazyk.po" "$po/zorvilka.pot"
done <"$po/LINGUAS"
