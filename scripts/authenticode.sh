#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvilka contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Signs a Windows program in place with Authenticode (Debian's osslsigncode, SHA-256) when the
# build is given a certificate, and does nothing when it is not. The Windows build runs it on
# zorvilka.exe once linked, and makensis on the uninstaller before packing it and on the
# installer once written (win/CMakeLists.txt, win/instalator/instalator.nsi).
#   ZORVILKA_AUTHENTICODE_CERT            the certificates, the signer's first (PEM or DER)
#   ZORVILKA_AUTHENTICODE_KEY             its private key (PEM or DER)
#   ZORVILKA_AUTHENTICODE_PASSWORD_FILE   the key's password, if it has one, in a file
# No time-stamp server: the signature's time is SOURCE_DATE_EPOCH (the commit's, in a release),
# so one key signs the same file alike whenever it signs.
# Usage: authenticode.sh FILE
set -euo pipefail
[[ -n ${ZORVILKA_AUTHENTICODE_CERT:-} ]] || exit 0
volby=(-certs "$ZORVILKA_AUTHENTICODE_CERT" -key "${ZORVILKA_AUTHENTICODE_KEY:?no key for the certificate}"
  -h sha256 -n Zorvilka)
[[ -z ${ZORVILKA_AUTHENTICODE_PASSWORD_FILE:-} ]] || volby+=(-readpass "$ZORVILKA_AUTHENTICODE_PASSWORD_FILE")
[[ -z ${SOURCE_DATE_EPOCH:-} ]] || volby+=(-time "$SOURCE_DATE_EPOCH")
rm -f "$1.podepsany"
osslsigncode sign "${volby[@]}" -in "$1" -out "$1.podepsany" >/dev/null
# Into the same file, which keeps its mode.
cat "$1.podepsany" >"$1"
rm "$1.podepsany"
