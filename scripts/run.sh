#!/usr/bin/env bash
# Builds Zorvilka and starts it.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/setup.sh" "$root/build"
exec "$root/build/ui/zorvilka" "$@"
