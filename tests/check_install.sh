#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvilka contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks an installation: the programs, the desktop entry, the icons, the metainfo, the manual
# pages (in each language) and the documentation stand where a desktop, man in each locale and
# a user look for them; the installed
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
# Debian's own Python: a version manager's shim first on PATH costs half a second a call.
python=/usr/bin/python3
doc=$prefix/share/doc/zorvilka
metainfo=$prefix/share/metainfo/$id.metainfo.xml
for f in bin/zorvilka bin/zorvilka-cli share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
  share/icons/hicolor/scalable/apps/$id.svg share/icons/hicolor/32x32/apps/$id.png \
  share/icons/hicolor/48x48/apps/$id.png share/man/{man1,en/man1,sk/man1}/zorvilka.1.gz \
  share/man/{man1,en/man1,sk/man1}/zorvilka-cli.1.gz share/doc/zorvilka/copyright \
  share/doc/zorvilka/changelog.gz; do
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

# The desktop entry and the metainfo speak every language of po/LINGUAS (msgfmt leaves out a
# text that has no translation, which would show the Czech).
for lang in $("$python" "$(dirname "${BASH_SOURCE[0]}")/../po/preklady.py" jazyky \
  "$(dirname "${BASH_SOURCE[0]}")/../po"); do
  [[ $lang == cs ]] && continue
  for key in GenericName Comment Keywords; do
    grep -q "^$key\[$lang\]=" "$prefix/share/applications/$id.desktop" ||
      fail "the desktop entry has no $key in $lang"
  done
  czech=$(grep -c '<p>\|<summary>\|<developer_name>' "$metainfo")
  translated=$(grep -c "xml:lang=\"$lang\"" "$metainfo")
  ((translated == czech)) || fail "the metainfo has $translated of $czech texts in $lang"
done

# The manual pages in each language of po/LINGUAS: man renders them without a warning, with the
# letters whole, each with its sections in its language from heading to heading, the release,
# the program's description in that language as the tool's help gives it (and, but in Czech,
# not the Czech one), and
# zorvilka-cli's options as the tool writes them in that language. Czech, the untranslated
# page, is in man1; each translation in <code>/man1. What each language says is read from its
# PO file, as the build wrote it.
po=$(cd "$(dirname "${BASH_SOURCE[0]}")/../po" && pwd)
# (No-break spaces as plain ones: man may write either.)
preklad() { "$python" "$po/preklady.py" text "$po" "$@" | sed 's/\xc2\xa0/ /g'; }
# The program's description in a language, as the installed tool's help gives it (its second line).
popis() { env -u LANGUAGE LC_ALL="$1.UTF-8" "$prefix/bin/zorvilka-cli" --help | sed -n '2s/\xc2\xa0/ /g;2p'; }
cesky_popis=$(popis cs)
languages=$("$python" "$po/preklady.py" jazyky "$po")
declare -A folder
for lang in $languages; do
  folder[$lang]=$lang/man1
  [[ $lang == cs ]] && folder[$lang]=man1
  headings=
  for h in JMÉNO POUŽITÍ POPIS VOLBY PROSTŘEDÍ VSTUP VÝSTUP "NÁVRATOVÝ KÓD" SOUBORY PŘÍKLADY \
    "AUTORSKÁ PRÁVA" "VIZ TAKÉ"; do
    headings+=${headings:+|}$(preklad "$lang" "manual page heading" "$h")
  done
  manual=$(preklad "$lang" "manual page heading" "Uživatelské příkazy")
  popis=$(popis "$lang")
  cli_help=$(preklad "$lang" "Qt's command-line help" "Zobrazit tuto nápovědu.")
  date_form=$(preklad "$lang" "command-line tool" "D.M.RRRR")
  arguments=$(preklad "$lang" "Qt's command-line help" "Argumenty:")
  IFS='|' read -ra want_headings <<<"$headings"
  for page in zorvilka zorvilka-cli; do
    source=$prefix/share/man/${folder[$lang]}/$page.1.gz
    [[ -e $source ]] || fail "missing $source"
    warnings=$(MANWIDTH=80 man --warnings -l "$source" 2>&1 >/dev/null)
    [[ -z $warnings ]] || fail "man $lang $page warns: $warnings"
    text=$(MANWIDTH=80 man -l "$source" 2>/dev/null)
    flat=$(sed 's/\xc2\xa0/ /g' <<<"$text" | tr -s ' \n' '  ')
    present=()
    for heading in "${want_headings[@]}"; do
      grep -qx -- "$heading" <<<"$text" && present+=("$heading")
    done
    # Every page has all but the tool's own sections (input, output, environment).
    ((${#present[@]} >= ${#want_headings[@]} - 3)) || fail "man $lang $page has only: ${present[*]}"
    for want in "$manual" "$popis" "--help" "--version" "$version" "GPLv3+"; do
      grep -qF -- "$want" <<<"$flat" || fail "man $lang $page lacks: $want"
    done
    if [[ $lang != cs ]] && grep -qF -- "$cesky_popis" <<<"$flat"; then
      fail "man $lang $page has the Czech description"
    fi
    # Any heading not of the page's language, and help2man's English header in a translation.
    others=$(grep -E '^[[:upper:]][[:upper:] ]+$' <<<"$text" | grep -vxE "$headings" || true)
    [[ -z $others ]] || fail "man $lang $page has headings in another language: $others"
    if [[ $lang != en ]]; then
      english=$(grep -E 'User Commands|(January|February|March|April|May|June|July|August|September|October|November|December) [0-9]{4}' <<<"$text" || true)
      [[ -z $english ]] || fail "man $lang $page in English: $english"
    fi
    # help2man's sub-headings (over the arguments) in the page's language too, as the program's
    # own help has them.
    subheadings=$(zcat "$source" | sed -n 's/^\.SS "\?\([^"]*\)"\?$/\1/p' | sort -u)
    [[ -z $subheadings || $subheadings == "$arguments" ]] ||
      fail "man $lang $page has sub-headings $subheadings, not $arguments"
    # Czech and Slovak join a one-letter preposition or conjunction to the word after it: no line
    # ends on one, however wide the terminal.
    if [[ $lang == cs || $lang == sk ]]; then
      for width in 60 80 100; do
        orphans=$(MANWIDTH=$width man -l "$source" 2>/dev/null |
          grep -nE '(^|[[:space:]])[vkszaouiVKSZAOUI][[:space:]]*$' || true)
        [[ -z $orphans ]] || fail "man $lang $page at $width columns ends a line on a one-letter word: $orphans"
      done
    fi
    [[ $(lexgrog "$source") == *" - "* ]] || fail "man $lang $page: whatis cannot read its NAME"
    # A usage line that shows a build folder, or text help2man could not decode.
    grep -qE '/bin/|\?\?' <<<"$text" && fail "man $lang $page: $(grep -E '/bin/|\?\?' <<<"$text" | head -1)"
  done
  cli_page=$(MANWIDTH=80 man -l "$prefix/share/man/${folder[$lang]}/zorvilka-cli.1.gz" 2>/dev/null)
  for want in "--json" "--today <$date_form>" "--lang" "$cli_help" "zorvilka(1)" "LANGUAGE"; do
    grep -qF -- "$want" <<<"$cli_page" || fail "man $lang zorvilka-cli lacks: $want"
  done
done

# man finds each language's page by the locale, as a user's session sets it (the locales built
# privately, the machine's own left alone; man-db reads LC_MESSAGES and LANG, not LANGUAGE).
if command -v localedef >/dev/null && [[ -d /usr/share/i18n/locales ]]; then
  locales=$(mktemp -d)
  for l in cs_CZ en_US sk_SK uk_UA; do
    localedef -i $l -f UTF-8 "$locales/$l.UTF-8" 2>/dev/null &
  done
  wait || true
  for case in C:man1 cs_CZ.UTF-8:man1 en_US.UTF-8:en/man1 sk_SK.UTF-8:sk/man1 uk_UA.UTF-8:uk/man1; do
    found=$(env -u LANGUAGE -u LC_MESSAGES LC_ALL= LANG=${case%%:*} LOCPATH="$locales" \
      MANPATH="$prefix/share/man" man -w zorvilka-cli 2>&1)
    [[ $found == "$prefix/share/man/${case#*:}/zorvilka-cli.1.gz" ]] ||
      fail "man under LANG=${case%%:*} finds $found"
  done
  rm -rf "$locales"
fi

# The copyright file: machine-readable, the GPL for the program, pointing at Debian's copy.
head -1 "$doc/copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' ||
  fail "copyright is not in the machine-readable format"
grep -qx 'License: GPL-3.0-or-later' "$doc/copyright" || fail "copyright lacks the GPL"

# No made-up host: example domains, the reserved test/local names, or .invalid. The changelog's
# sign-off lines are left out: Debian's format needs an address there and the project has none
# (docs/packaging.md says why).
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
