# SPDX-FileCopyrightText: 2026 Zorvilka contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the other scripts: installs, from Debian's packages, those of the named packages that
# the machine lacks (through sudo when not root).
# Usage: install_missing PACKAGE...
#        as_root COMMAND [ARG...]   runs a command as root, through sudo when not root
as_root() {
  if [[ $(id -u) -ne 0 ]]; then
    sudo "$@"
  else
    "$@"
  fi
}

# Builds the Debian package of a configured build folder into a folder; prints its path.
# Usage: build_deb BUILD-DIR OUT-DIR
build_deb() {
  rm -f "$2"/zorvilka_*.deb
  cpack -G DEB --config "$1/CPackConfig.cmake" -B "$2" >/dev/null
  local debs=("$2"/zorvilka_*.deb)
  [[ -f ${debs[0]} ]] || { echo "cpack made no package" >&2; return 1; }
  echo "${debs[0]}"
}

install_missing() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  ((${#missing[@]})) || return 0
  echo "Installing: ${missing[*]}"
  as_root apt-get update -q
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
    "${missing[@]}"
}
