#!/bin/sh
# SPDX-FileCopyrightText: 2026 Zorvilka contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# help2man reads "Usage:" and "Options:" as the synopsis and the options, but Qt prints them in
# the program's language and help2man knows only English. Called through a link named after a
# program, this runs that program by its bare name (so that its usage line shows no folder),
# from the folder ZORVILKA_SLOZKA where the build put it, in the locale ZORVILKA_LOKAL (the
# page's language: cs.UTF-8, en.UTF-8...; help2man itself runs in C.UTF-8) and gives help2man
# those headings in English: the first line's word before ": ", and each unindented line that
# ends with a colon, "Options:" when option lines follow it and "Arguments:" otherwise.
# Everything else passes unchanged.
: "${ZORVILKA_SLOZKA:?the program's folder}"
PATH=$ZORVILKA_SLOZKA:$PATH
export PATH
LC_ALL=${ZORVILKA_LOKAL:-cs.UTF-8} "${0##*/}" "$@" |
  awk 'NR == 1 { sub(/^[^ ]+: /, "Usage: ") }
    { radky[NR] = $0 }
    END {
      for (i = 1; i <= NR; i++) {
        if (i > 1 && radky[i] ~ /^[^ -].*:$/)
          radky[i] = radky[i + 1] ~ /^ +-/ ? "Options:" : "Arguments:"
        print radky[i]
      }
    }'
