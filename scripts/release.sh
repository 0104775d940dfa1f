#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvilka contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes a release of the commit checked out, into one folder (release/ unless named):
#   zorvilka-VERSION.tar.gz             the source: the commit's files
#   zorvilka_VERSION_amd64.deb          the Debian package
#   zorvilka-VERSION-win64-setup.exe    the Windows installer
#   zorvilka-VERSION-win64.zip          the Windows program to run without installing
#   zorvilka-VERSION-web.tar.gz         the web page for any static host, with HOSTING.txt
#   SHA256SUMS                          the checksums of the five
#   SHA256SUMS.asc                      its OpenPGP signature, when given a key
# Bit for bit reproducible: the same commit gives the same files on Debian 12 with the same
# packages, whatever the folder (spaces and any letters), the time, the umask, the locale, the
# caller's environment (CFLAGS, LDFLAGS, another python3 or compiler first on PATH) or what git
# is told to overlook (assume-unchanged, skip-worktree): the commit is exported and built, by
# this script as the commit has it, in an environment of its own made from nothing (Debian's
# tools on PATH, the commit's time, UTC, C.UTF-8, umask 022). The folder named ends up holding
# this release and nothing else: it must be new, empty, or hold only a release made before.
# Needs a checkout without changes: a release is a commit.
# Signed when given keys, which stay the caller's files (no secret on the command line):
#   --openpgp-key FILE                SHA256SUMS signed with this OpenPGP secret key (gpg's
#                                     --export-secret-keys, armoured or not) into SHA256SUMS.asc;
#   --openpgp-password-file FILE      its passphrase, if it has one
#   --gpg-key ID                      or with this key of the caller's own gpg (its home, agent
#                                     and pinentry)
#   --authenticode-cert FILE          zorvilka.exe, the uninstaller and the installer signed with
#   --authenticode-key FILE           Authenticode: the certificates (the signer's first) and
#   --authenticode-password-file FILE the private key, its password if it has one
# The signatures change no byte that they do not add: release-check.sh --compare finds a signed
# and an unsigned release of a commit the same, their signatures set aside.
# Usage: scripts/release.sh [SIGNING-OPTIONS] [OUT-DIR]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=scripts/packages.sh
source "$root/scripts/packages.sh"

# The build, run by the first part below from the commit's export, in the environment it made.
if [[ ${1:-} == --export ]]; then
  # Usage: release.sh --export OUT-DIR (in the export's own copy of this script)
  out=$2
  cd "$root"
  verze=$(sed -n 's/^set(ZORVILKA_VERZE \([0-9.]*\))$/\1/p' cmake/verze.cmake)
  echo "release: building in $root with $(command -v python3), $(command -v c++), $(command -v node)"
  linux=$(build_dir release-linux)
  windows=$(build_dir release-windows)
  web=$(build_dir release-web)
  # Two jobs at most: the machine is shared.
  cmake --preset release-linux >/dev/null
  cmake --build "$linux" -j2
  cmake --preset release-windows >/dev/null
  cmake --build "$windows" -j2 --target instalator
  cmake --preset release-web >/dev/null
  cmake --build "$web" -j2

  cp "$(build_deb "$linux" "$linux/deb")" "$out/"
  cp "$windows/zorvilka-$verze-win64-setup.exe" "$out/"
  tmp=$(mktemp -d)
  # The read-me with the version and Windows' line ends.
  sed "s/@VERZE@/$verze/" win/README-portable.txt | sed 's/$/\r/' >"$tmp/README.txt"
  python3 scripts/archiv.py "$out/zorvilka-$verze-win64.zip" "zorvilka-$verze-win64" \
    "zorvilka.exe=$windows/win/zorvilka.exe*" LICENCE.txt=LICENSES/GPL-3.0-or-later.txt \
    "README.txt=$tmp/README.txt"
  # The site and the hosting note that its build wrote beside it (web/hosting.mjs): the version,
  # every language's folder, and the nginx and Apache settings with this release's policy, the
  # ones the tests run.
  python3 scripts/archiv.py "$out/zorvilka-$verze-web.tar.gz" "zorvilka-$verze-web" \
    "site=$web/site" "HOSTING.txt=$web/HOSTING.txt" LICENCE.txt=LICENSES/GPL-3.0-or-later.txt

  # Every artifact names this version, and the hosting note the page's policy.
  python3 scripts/release-contents.py "$out" "$verze"
  (cd "$out" && LC_ALL=C sha256sum -- zorvilka* >SHA256SUMS)
  rm -rf "$tmp"
  exit 0
fi

# git without the caller's and the system's configuration; what the commands here would follow
# of the clone's own (log.showSignature) is set on their command lines.
gitc() { GIT_CONFIG_GLOBAL=/dev/null GIT_CONFIG_NOSYSTEM=1 git "$@"; }

# The source archive of the commit, zorvilka-VERSION.tar.gz, into a folder; prints its version.
# The commit's files as git holds them, written by the commit's own scripts/archiv.py with
# Debian's Python: not git archive, whose archive follows the caller's configuration (tar.umask,
# the tar.gz command, core.autocrlf, attributes); mode 0644 whatever the umask.
zdroj() {
  local verze
  verze=$(gitc cat-file blob HEAD:cmake/verze.cmake | sed -n 's/^set(ZORVILKA_VERZE \([0-9.]*\))$/\1/p')
  [[ -n $verze ]] || { echo "release: no version in cmake/verze.cmake" >&2; return 1; }
  (umask 022 && gitc cat-file blob HEAD:scripts/archiv.py \
    | env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin SOURCE_DATE_EPOCH="$SOURCE_DATE_EPOCH" \
      python3 - "$1/zorvilka-$verze.tar.gz" "zorvilka-$verze" --git "$root" "$(gitc rev-parse HEAD)")
  echo "$verze"
}

# Only the source archive (its test, tests/release_source_test.sh): release.sh --source OUT-DIR
if [[ ${1:-} == --source ]]; then
  cd "$root"
  SOURCE_DATE_EPOCH=$(gitc log -1 --no-show-signature --format=%ct)
  zdroj "$(realpath "$2")" >/dev/null
  exit
fi

pouziti() {
  sed -n 's/^# Usage: \(scripts\/release.sh \[SIGN.*\)/usage: \1/p' "$root/scripts/release.sh" >&2
  exit 2
}
# A file the caller names: its full path, and it must be readable.
soubor() {
  [[ -f $1 && -r $1 ]] || { echo "release: $1: no such file to read" >&2; exit 2; }
  realpath "$1"
}
out='' pgp_klic='' pgp_heslo='' gpg_klic='' ac_cert='' ac_klic='' ac_heslo=''
while (($#)); do
  case $1 in
    --openpgp-key) (($# > 1)) || pouziti; pgp_klic=$(soubor "$2") ;;
    --openpgp-password-file) (($# > 1)) || pouziti; pgp_heslo=$(soubor "$2") ;;
    --gpg-key) (($# > 1)) || pouziti; gpg_klic=$2 ;;
    --authenticode-cert) (($# > 1)) || pouziti; ac_cert=$(soubor "$2") ;;
    --authenticode-key) (($# > 1)) || pouziti; ac_klic=$(soubor "$2") ;;
    --authenticode-password-file) (($# > 1)) || pouziti; ac_heslo=$(soubor "$2") ;;
    -*) pouziti ;;
    *) [[ -z $out ]] || pouziti; out=$1; shift; continue ;;
  esac
  shift 2
done
[[ -z $pgp_klic || -z $gpg_klic ]] || { echo "release: --openpgp-key or --gpg-key, not both" >&2; exit 2; }
[[ -z $pgp_heslo || -n $pgp_klic ]] || { echo "release: --openpgp-password-file without --openpgp-key" >&2; exit 2; }
[[ -z $ac_cert$ac_klic || (-n $ac_cert && -n $ac_klic) ]] || { echo "release: --authenticode-cert and --authenticode-key go together" >&2; exit 2; }
[[ -z $ac_heslo || -n $ac_cert ]] || { echo "release: --authenticode-password-file without a certificate" >&2; exit 2; }
out=$(realpath -m "${out:-$root/release}")
cd "$root"
if [[ -n $(git status --porcelain) ]]; then
  echo "release: the checkout has changes; commit them first (a release is a commit):" >&2
  git status --short >&2
  exit 1
fi
# What git has been told to overlook is not checked above; it is not in the release either,
# which is made from the commit's export.
skryte=$(git ls-files -v | grep -E '^([a-z]|S) ' || true)
[[ -z $skryte ]] || printf 'release: built from the commit, not from these files as they are:\n%s\n' "$skryte" >&2
# The output folder holds this release alone: files of a release made there before (any
# version, and what was added beside it: signatures) go; anything else stops the release.
if [[ -d $out ]]; then
  cizi=$(find "$out" -mindepth 1 -maxdepth 1 ! -name 'zorvilka*' ! -name 'SHA256SUMS*' -printf '%f\n')
  if [[ -n $cizi ]]; then
    printf 'release: %s holds files of no release; name a new or empty folder:\n%s\n' "$out" "$cizi" >&2
    exit 1
  fi
fi

echo "release: from $root, called with umask $(umask), LC_ALL=${LC_ALL-} LANG=${LANG-} TZ=${TZ-}"
podpisy=()
[[ -z $ac_cert ]] || podpisy+=(osslsigncode)
[[ -z $pgp_klic$gpg_klic ]] || podpisy+=(gnupg)
install_missing "${build_packages[@]}" "${windows_packages[@]}" "${web_packages[@]}" git python3 nodejs \
  "${podpisy[@]}"
SOURCE_DATE_EPOCH=$(gitc log -1 --no-show-signature --format=%ct)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/zdroj" "$tmp/vydani" "$tmp/domov"
# The build's source is the source archive's.
verze=$(zdroj "$tmp/vydani")
(umask 022 && tar -xzf "$tmp/vydani/zorvilka-$verze.tar.gz" -C "$tmp/zdroj" --strip-components=1 \
  --no-same-owner)
echo "Zorvilka $verze from $(git rev-parse --short HEAD), SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH"

# One environment for every build, from nothing: Debian's tools, the commit's time, UTC, one
# locale, one umask, an empty home; nothing of the caller's (compiler flags, tools first on PATH,
# Emscripten's or Node's settings).
(umask 022 && env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME="$tmp/domov" TMPDIR="$tmp" \
  SOURCE_DATE_EPOCH="$SOURCE_DATE_EPOCH" TZ=UTC LC_ALL=C.UTF-8 \
  NODE_PATH=/usr/share/nodejs ZORVILKA_AUTHENTICODE_CERT="$ac_cert" \
  ZORVILKA_AUTHENTICODE_KEY="$ac_klic" ZORVILKA_AUTHENTICODE_PASSWORD_FILE="$ac_heslo" \
  /bin/bash "$tmp/zdroj/scripts/release.sh" --export "$tmp/vydani")

# SHA256SUMS signed, beside it: Debian's gpg, with the key given in a home of its own (whose
# agent then ends), or with the caller's own gpg and key.
if [[ -n $pgp_klic ]]; then
  (umask 077 && mkdir "$tmp/gnupg")
  pgp=(env -i PATH=/usr/bin:/bin HOME="$tmp/domov" GNUPGHOME="$tmp/gnupg" gpg --batch --quiet)
  "${pgp[@]}" --import "$pgp_klic"
  otisk=$("${pgp[@]}" --with-colons --list-secret-keys | awk -F: '$1 == "fpr" { print $10; exit }')
  heslo=(--pinentry-mode loopback --passphrase-file "${pgp_heslo:-/dev/null}")
  stav=0
  "${pgp[@]}" "${heslo[@]}" --local-user "$otisk" --armor --detach-sign \
    --output "$tmp/vydani/SHA256SUMS.asc" "$tmp/vydani/SHA256SUMS" || stav=$?
  env -i PATH=/usr/bin:/bin GNUPGHOME="$tmp/gnupg" gpgconf --kill gpg-agent
  ((stav == 0)) || { echo "release: gpg could not sign with the key given" >&2; exit 1; }
  echo "release: SHA256SUMS signed by $otisk"
elif [[ -n $gpg_klic ]]; then
  /usr/bin/gpg --local-user "$gpg_klic" --armor --detach-sign --output "$tmp/vydani/SHA256SUMS.asc" \
    "$tmp/vydani/SHA256SUMS"
  echo "release: SHA256SUMS signed by $gpg_klic"
fi
# Every file of the release with one mode, whatever made it.
chmod 0644 "$tmp/vydani"/*

# Only now, with every file made, is the output folder's old release replaced.
mkdir -p "$out"
find "$out" -mindepth 1 -maxdepth 1 \( -name 'zorvilka*' -o -name 'SHA256SUMS*' \) -exec rm -rf {} +
cp -p "$tmp/vydani"/* "$out/"
echo "release: $out"
(cd "$out" && ls -l && cat SHA256SUMS)
