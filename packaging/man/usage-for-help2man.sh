#!/bin/sh
# SPDX-FileCopyrightText: 2026 Zorvilka contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# help2man reads "Usage:" and "Options:" as the synopsis and the options, but Qt prints them in
# the program's language and help2man knows only English. Called through a link named after a
# program, this runs that program (found on PATH, so that its usage line shows its bare name) in
# the locale ZORVILKA_LOKAL (the page's language: cs_CZ.UTF-8, en_US.UTF-8, sk_SK.UTF-8; help2man
# itself runs in C.UTF-8) and gives help2man those two headings in English; everything else
# passes unchanged.
LC_ALL=${ZORVILKA_LOKAL:-cs_CZ.UTF-8} "${0##*/}" "$@" |
  sed -e '1s/^Použití: /Usage: /' -e '1s/^Použitie: /Usage: /' -e 's/^Volby:$/Options:/' \
    -e 's/^Voľby:$/Options:/'
