#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a folder includes a folder above it in the layer table: a folder may use the folders
# to its left on its line and every folder on the lines above.
set -euo pipefail
cd "$(dirname "$0")/.."

lines=(
  "platform/core data pages"
  "platform/paint"
  "platform/ui resources entry search views logsheet app"
)
declare -A rank
n=0
for line in "${lines[@]}"; do
  for folder in $line; do
    rank[$folder]=$n
    n=$((n + 1))
  done
done
# tresslin-cli needs no display: it stops at the painter.
rank[tools/cli]=${rank[platform/paint]}

# The folder a path names: platform/x for the platform, else its first part.
folder_of() {
  case $1 in
    platform/*) echo "${1%%/*}/$(cut -d/ -f2 <<<"$1")" ;;
    *) echo "${1%%/*}" ;;
  esac
}

bad=0
while IFS= read -r file; do
  case $file in
    src/*) from=$(folder_of "${file#src/}") ;;
    tools/cli/*) from=tools/cli ;;
  esac
  while IFS= read -r included; do
    to=$(folder_of "$included")
    [ -n "${rank[$to]+set}" ] || continue
    if [ "${rank[$to]}" -gt "${rank[$from]}" ]; then
      echo "$file includes $included: $from may not use $to" >&2
      bad=1
    fi
  done < <(sed -n 's/^#include "\([^"]*\/[^"]*\)".*/\1/p' "$file")
done < <(git ls-files 'src/*.cpp' 'src/*.h' 'tools/cli/*.cpp' 'tools/cli/*.h')
exit $bad
