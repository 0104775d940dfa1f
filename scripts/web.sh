#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvilka contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the web page (the engine in WebAssembly and the static site around it) into
# build-web/site and serves it on http://127.0.0.1:$PORT/ (8080 unless PORT is set).
# Usage: scripts/web.sh [--build] [--tests]
#   --build  only build, do not serve
#   --tests  also install the browser tests' tools (Chromium, npm ci in web/); test.sh uses it
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
serve=1 tests=
for arg in "$@"; do
  case $arg in
    --build) serve= ;;
    --tests) tests=1 ;;
    *) echo "usage: scripts/web.sh [--build] [--tests]" >&2; exit 2 ;;
  esac
done

# shellcheck source=scripts/packages.sh
source "$root/scripts/packages.sh"
packages=("${web_packages[@]}")
[[ -n $tests ]] && packages+=("${web_test_packages[@]}")
command -v node >/dev/null || packages+=(nodejs)
[[ -n $tests ]] && ! command -v npm >/dev/null && packages+=(npm)
build=$(build_dir web)
install_missing "${packages[@]}"

# Debian's emscripten runs its JavaScript tools with Node, which looks for Debian's node-acorn
# only with this path. Its system libraries come prebuilt in the package, so nothing is built
# into a cache and nothing needs to be writable but the build folder.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
if [[ ! -f $build/CMakeCache.txt ]]; then
  (cd "$root" && cmake --preset web)
fi
(cd "$root" && cmake --build --preset web -j2)
# For the tests, the same page with the pseudo-language too (build-web-pseudo), in which every
# translated text stands in brackets.
if [[ -n $tests ]]; then
  [[ -f $(build_dir web-pseudo)/CMakeCache.txt ]] || (cd "$root" && cmake --preset web-pseudo)
  (cd "$root" && cmake --build --preset web-pseudo -j2)
fi

if [[ -n $tests ]]; then
  # playwright-core drives the system's Chromium and never downloads a browser.
  lock=$root/web/node_modules/.zorvilka-package-lock.json
  if ! cmp -s "$root/web/package-lock.json" "$lock"; then
    (cd "$root/web" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund)
    cp "$root/web/package-lock.json" "$lock"
  fi
fi

if [[ -n $serve ]]; then
  exec node "$root/web/serve.mjs" "$build/site" "${PORT:-8080}"
fi
echo "$build/site"
