# SPDX-FileCopyrightText: 2026 Zorvilka contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the other scripts: installs, from Debian's packages, those of the named packages that
# the machine lacks (through sudo when not root).
# Usage: install_missing PACKAGE...
#        as_root COMMAND [ARG...]   runs a command as root, through sudo when not root
#        build_dir PRESET           prints the build folder of a preset of CMakePresets.json, the
#                                   one place that names the build folders
as_root() {
  if [[ $(id -u) -ne 0 ]]; then
    sudo "$@"
  else
    "$@"
  fi
}

build_dir() {
  local root dir
  root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  # awk, not a JSON tool: this runs before anything is installed. The configure presets come
  # first in the file, each with its name before its binaryDir.
  dir=$(awk -v want="\"$1\"," '$1 == "\"name\":" && $2 == want { found = 1 }
    found && $1 == "\"binaryDir\":" { gsub(/[",]/, "", $2); print $2; exit }' \
    "$root/CMakePresets.json")
  [[ -n $dir ]] || { echo "CMakePresets.json: no configure preset $1" >&2; return 1; }
  echo "${dir/\$\{sourceDir\}/$root}"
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
