#!/bin/sh
# SPDX-FileCopyrightText: 2026 Zorvilka contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# help2man reads "Usage:" and "Options:" as the synopsis and the options, but Qt prints them in
# Czech and help2man has no Czech. Called through a link named after a program, this runs that
# program (found on PATH, so that its usage line shows its bare name) and gives help2man those
# two headings in English; everything else passes unchanged.
"${0##*/}" "$@" | sed -e '1s/^Použití: /Usage: /' -e 's/^Volby:$/Options:/'
