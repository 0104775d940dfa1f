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
  local root
  root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  # Read by CMake itself, the one reader (cmake/slozky.cmake); on a fresh machine CMake comes
  # first.
  command -v cmake >/dev/null || install_missing cmake >&2
  cmake -P "$root/cmake/slozky.cmake" "$1"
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

# What each build and its tests need, from Debian's packages: the one list, which setup.sh,
# web.sh and windows.sh take their parts of.
# The program, its manual pages and its package.
build_packages=(
  cmake ninja-build g++ pkg-config file
  qt6-base-dev qt6-translations-l10n libgl-dev
  libgtest-dev libbenchmark-dev
  fonts-liberation2 fontconfig
  python3 dpkg-dev help2man man-db gzip reuse
  gettext appstream  # the translations: msgfmt, and the metainfo's rules for msgfmt --xml
)
# What its tests need besides.
test_packages=(
  python3-lunardate time
  clang libclang-rt-14-dev  # the fuzz target (tests/fuzz)
  clang-format  # the C++ layout check
  desktop-file-utils
  lintian  # the package's checks
  osslsigncode openssl  # the release's Authenticode signatures (a certificate made for the test)
  locales  # the locale definitions that the installation check builds privately for man
  xvfb dbus at-spi2-core python3-pyatspi  # the window through a screen reader's eyes
  orca speech-dispatcher speech-dispatcher-espeak-ng openbox xdotool  # what a screen reader speaks
)
# The web page (web.sh; the fonts draw the name in a shared link's preview), and what its
# browser tests add (Node.js and npm come from Debian when the machine has none of its own:
# web.sh adds them): the browser, and the servers that the hosting note's settings are tested
# with, nginx and Apache's program with the types list it reads (each test starts its own on a
# free port; a service that a package starts is not used).
web_packages=(cmake ninja-build emscripten librsvg2-bin pngquant esbuild fonts-liberation2 fontconfig)
web_test_packages=(chromium chromium-headless-shell nginx apache2-bin media-types)
# Windows (windows.sh): the cross compiler, the installer's maker and the icon; for the tests
# GoogleTest's sources, and Wine with a display and a keyboard.
windows_packages=(cmake ninja-build g++-mingw-w64-x86-64-posix nsis imagemagick librsvg2-bin)
windows_test_packages=(googletest wine64 xvfb dbus xdotool python3 locales)
# A signed release (scripts/release.sh --openpgp-key, --authenticode-cert) and its check
# (scripts/release-check.sh signs one with keys it makes, verifies it with gpgv and osslsigncode,
# and shows with diffoscope what differs between two releases).
release_packages=(gnupg gpgv osslsigncode openssl diffoscope)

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
