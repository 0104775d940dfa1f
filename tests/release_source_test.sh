#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvilka contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# The release's source archive (scripts/release.sh --source) is the commit's files as git holds
# them, the same bytes and mode 0644 whatever the caller's git configuration and umask: made
# once by a caller with no git configuration, and then by callers whose global or the clone's own
# configuration sets what git archive would follow (tar.umask, the tar.gz command, core.autocrlf,
# log.showSignature), whose clone's info/attributes leaves files out, or whose umask is 077.
# Usage: release_source_test.sh SOURCE-DIR
set -euo pipefail
root=$(realpath "$1")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
commit=$(git -C "$root" rev-parse HEAD)
git clone -q --no-checkout "$root" "$tmp/klon"
git -C "$tmp/klon" checkout -q --detach "$commit"
klon=$tmp/klon

# One archive, made with the global configuration file $1 (none: /dev/null) and the umask $2,
# after the command $3 has set up the clone; into the folder $4.
udelej() {
  mkdir -p "$4"
  (cd "$klon" && eval "$3")
  (umask "$2" && cd "$klon" && GIT_CONFIG_GLOBAL=$1 GIT_CONFIG_NOSYSTEM=1 "$klon/scripts/release.sh" --source "$4")
  (cd "$klon" && { git config --local --unset-all core.autocrlf || true; } && rm -f .git/info/attributes)
}
udelej /dev/null 022 : "$tmp/vzor"
vzor=("$tmp"/vzor/zorvilka-*.tar.gz)
[[ -f ${vzor[0]} ]] || { echo "FAIL: no source archive made"; exit 1; }
jmeno=$(basename "${vzor[0]}")

# The archive holds the commit's files, byte for byte, with their modes.
mkdir "$tmp/rozbaleny" "$tmp/commit"
tar -xzf "${vzor[0]}" -C "$tmp/rozbaleny"
git -C "$klon" -c core.autocrlf=false archive --format=tar HEAD | tar -x -C "$tmp/commit"
chyby=0
if ! diff -r "$tmp/commit" "$tmp/rozbaleny/${jmeno%.tar.gz}" >"$tmp/diff"; then
  echo "FAIL: the archive does not hold the commit's files:"
  head -20 "$tmp/diff"
  chyby=1
fi

cat >"$tmp/umask.gitconfig" <<'KONEC'
[tar]
	umask = 0077
KONEC
cat >"$tmp/gzip.gitconfig" <<'KONEC'
[tar "tar.gz"]
	command = gzip -1 -n
KONEC
cat >"$tmp/crlf.gitconfig" <<'KONEC'
[core]
	autocrlf = true
[log]
	showSignature = true
KONEC
# Each case: its name, the global configuration, the umask, and what it does to the clone.
pripady=(
  "tar.umask 0077 globally|$tmp/umask.gitconfig|022|:"
  "the umask 077|/dev/null|077|:"
  "tar.umask 0077 globally and the umask 077|$tmp/umask.gitconfig|077|:"
  "another tar.gz command globally|$tmp/gzip.gitconfig|022|:"
  "core.autocrlf and log.showSignature globally|$tmp/crlf.gitconfig|022|:"
  "core.autocrlf in the clone|/dev/null|022|git config --local core.autocrlf true"
  "files left out by the clone's info/attributes|/dev/null|022|mkdir -p .git/info && echo '*.md export-ignore' >.git/info/attributes"
)
for pripad in "${pripady[@]}"; do
  IFS='|' read -r nazev konfigurace maska prikaz <<<"$pripad"
  vystup="$tmp/pripad"
  rm -rf "$vystup"
  udelej "$konfigurace" "$maska" "$prikaz" "$vystup" || { echo "FAIL: $nazev: release.sh --source failed"; chyby=$((chyby + 1)); continue; }
  mod=$(stat -c %a "$vystup/$jmeno" 2>/dev/null || echo none)
  if ! cmp -s "${vzor[0]}" "$vystup/$jmeno"; then
    echo "FAIL: $nazev: another archive"
    chyby=$((chyby + 1))
  elif [[ $mod != 644 ]]; then
    echo "FAIL: $nazev: the archive's mode is $mod"
    chyby=$((chyby + 1))
  else
    echo "ok: $nazev"
  fi
done
((chyby == 0)) || { echo "$chyby cases failed"; exit 1; }
