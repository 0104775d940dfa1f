#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvilka contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks an installation: the programs, the desktop entry, the icons, the metainfo, the manual
# pages and the documentation stand where a desktop, man and a user look for them; the installed
# tool gives the starting reading; every part names the same release; the window program answers
# --help and --version with no display; and no installed file names a made-up host.
# Usage: check_install.sh PREFIX APP-ID          an installed prefix (/usr after the .deb, or the
#                                                usr folder of an unpacked .deb)
#        check_install.sh --build DIR APP-ID     `cmake --install DIR` into a fresh prefix, then check it
set -euo pipefail
if [[ $1 == --build ]]; then
  prefix=$(mktemp -d)
  trap 'rm -rf "$prefix"' EXIT
  cmake --install "$2" --prefix "$prefix" >/dev/null
  shift 2
else
  prefix=$1
  shift
fi
id=$1
fail() {
  echo "$prefix: $*"
  exit 1
}
export LC_ALL=C.UTF-8
doc=$prefix/share/doc/zorvilka
metainfo=$prefix/share/metainfo/$id.metainfo.xml
for f in bin/zorvilka bin/zorvilka-cli share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
  share/icons/hicolor/scalable/apps/$id.svg share/icons/hicolor/32x32/apps/$id.png \
  share/icons/hicolor/48x48/apps/$id.png share/man/man1/zorvilka.1.gz \
  share/man/man1/zorvilka-cli.1.gz share/doc/zorvilka/copyright share/doc/zorvilka/changelog.gz; do
  [[ -e $prefix/$f ]] || fail "missing $f"
done
file "$prefix/share/icons/hicolor/48x48/apps/$id.png" | grep -q '48 x 48' || fail "48 px icon is not 48 px"
grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop"
desktop-file-validate "$prefix/share/applications/$id.desktop"
out=$("$prefix/bin/zorvilka-cli" --today 14.12.2024 15.6.1980)
for want in "Šťastné číslo: 3" "Znamení: Blíženci" "Čínský horoskop: Opice" "žil(a) kolem roku: 1200" \
  "byl(a): Muž" "žil(a) na místě zvaném: Jih Ameriky" "pracoval(a) jako: Alchymista"; do
  grep -qF "$want" <<<"$out" || fail "installed zorvilka-cli lacks: $want"
done

# One release everywhere: the changelog's newest entry, both programs and the metainfo.
version=$(zcat "$doc/changelog.gz" | sed -n '1s/^zorvilka (\([^)]*\)) .*/\1/p')
[[ -n $version ]] || fail "changelog.gz does not start with a release of zorvilka"
[[ $("$prefix/bin/zorvilka-cli" --version) == "zorvilka-cli $version" ]] ||
  fail "zorvilka-cli --version is not $version"
newest=$(grep -m1 -o '<release version="[^"]*"' "$metainfo")
[[ $newest == "<release version=\"$version\"" ]] || fail "metainfo's newest release: $newest"

# The window program prints its help and version with no display, even when told to use X.
nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$prefix/bin/zorvilka")
[[ $("${nodisplay[@]}" --version 2>/dev/null) == "Kelmora $version" ]] ||
  fail "zorvilka --version without a display"
help=$("${nodisplay[@]}" --help 2>/dev/null) || fail "zorvilka --help without a display failed"
for want in "Použití: " "--help-all" "--version" "Kelmora (Zorvilka)"; do
  grep -qF -- "$want" <<<"$help" || fail "zorvilka --help lacks: $want"
done

# The manual pages: man renders them without a warning, with the Czech letters whole, each with
# its sections in Czech from heading to heading and the release.
for page in zorvilka zorvilka-cli; do
  source=$prefix/share/man/man1/$page.1.gz
  warnings=$(MANWIDTH=80 man --warnings -l "$source" 2>&1 >/dev/null)
  [[ -z $warnings ]] || fail "man $page warns: $warnings"
  text=$(MANWIDTH=80 man -l "$source" 2>/dev/null)
  for want in JMÉNO POUŽITÍ POPIS VOLBY "NÁVRATOVÝ KÓD" SOUBORY PŘÍKLADY "AUTORSKÁ PRÁVA" \
    "VIZ TAKÉ" "Uživatelské příkazy" "narození" "--help" "--version" "$version" "GPLv3+"; do
    grep -qF -- "$want" <<<"$text" || fail "man $page lacks: $want"
  done
  # help2man's English, anywhere a heading or the header stands.
  english=$(grep -E '^[A-Z][A-Z ]+$|User Commands|(January|February|March|April|May|June|July|August|September|October|November|December) [0-9]{4}' <<<"$text" |
    grep -vE '^(JMÉNO|POUŽITÍ|POPIS|VOLBY|VSTUP|VÝSTUP|NÁVRATOVÝ KÓD|SOUBORY|PŘÍKLADY|AUTORSKÁ PRÁVA|VIZ TAKÉ)$' || true)
  [[ -z $english ]] && [[ $(lexgrog "$source") == *" - "* ]] || fail "man $page in English: $english"
  # A usage line that shows a build folder, or text help2man could not decode.
  grep -qE '/bin/|\?\?' <<<"$text" && fail "man $page: $(grep -E '/bin/|\?\?' <<<"$text" | head -1)"
done
cli_page=$(MANWIDTH=80 man -l "$prefix/share/man/man1/zorvilka-cli.1.gz" 2>/dev/null)
for want in VSTUP VÝSTUP "--json" "--today" "D.M.RRRR" "zorvilka(1)"; do
  grep -qF -- "$want" <<<"$cli_page" || fail "man zorvilka-cli lacks: $want"
done

# The copyright file: machine-readable, the GPL for the program, pointing at Debian's copy.
head -1 "$doc/copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' ||
  fail "copyright is not in the machine-readable format"
grep -qx 'License: GPL-3.0-or-later' "$doc/copyright" || fail "copyright lacks the GPL"

# No made-up host: example domains, the reserved test/local names, or .invalid. The changelog's
# sign-off lines are left out: Debian's format needs an address there and the project has none
# (the README says why).
placeholder='(^|[^a-z0-9.-])(([a-z0-9-]+\.)+(example|invalid|test|localhost)|([a-z0-9-]+\.)*example\.(com|org|net)|localhost)([^a-z0-9-]|$)'
if [[ $prefix == /usr ]] && dpkg-query -L zorvilka >/dev/null 2>&1; then
  mapfile -t installed < <(dpkg-query -L zorvilka)
else
  mapfile -t installed < <(find "$prefix" -type f)
fi
hosts=$(for f in "${installed[@]}"; do
  [[ -f $f ]] || continue
  case $f in
  */changelog.gz) zcat "$f" | grep -v '^ -- ' ;;
  *.gz) zcat "$f" ;;
  *) cat "$f" ;;
  esac | { grep -aoiE -- "$placeholder" || true; } | sed "s|^|$f: |"
done)
[[ -z $hosts ]] || fail "made-up hosts in what is installed:"$'\n'"$hosts"
echo "installation under $prefix: 1 passed, 0 failed"
