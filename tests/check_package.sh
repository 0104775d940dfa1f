#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvilka contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a build folder into a scratch folder, has Debian's lintian
# check it (no error, no warning; informational tags are shown), checks the control fields a
# user reads with `apt show`, then unpacks it and checks the unpacked tree as an installation.
# Usage: check_package.sh BUILD-DIR APP-ID
set -euo pipefail
build=$1
id=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() {
  echo "$*"
  exit 1
}

# shellcheck source=scripts/packages.sh
source "$here/../scripts/packages.sh"
deb=$(build_deb "$build" "$scratch") || fail "no package"
echo "package: $(basename "$deb")"

# Every tag down to the pedantic ones is shown; errors and warnings fail. (lintian warns when run
# as root; that warning is no finding.)
status=0
findings=$(lintian --fail-on error,warning --display-info --pedantic "$deb" 2>&1) || status=$?
grep -v '^running with root privileges is not recommended!$' <<<"$findings" || true
((status == 0)) || fail "lintian: errors or warnings above"

# The description as apt shows it: a summary, then paragraphs of plain text under 80 columns.
description=$(dpkg-deb --field "$deb" Description)
echo "$description"
tail -n +2 <<<"$description" | grep -n '^ *;' && fail "a description line starts with ';'"
awk 'length > 79 { print NR ": " $0; bad = 1 } END { exit bad }' <<<"$description" ||
  fail "description lines of 80 columns or more"

# The package's version is the one in its changelog, which the build takes from the project.
dpkg-deb -x "$deb" "$scratch/root"
version=$(dpkg-deb --field "$deb" Version)
zcat "$scratch/root/usr/share/doc/zorvilka/changelog.gz" | head -1 | grep -qF "zorvilka ($version)" ||
  fail "the package's version $version is not the changelog's newest"
"$here/check_install.sh" "$scratch/root/usr" "$id"
echo "package $(basename "$deb"): 1 passed, 0 failed"
