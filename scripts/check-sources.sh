#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a source file is in no build: the build lists its sources, so a file left out of
# its folder's CMakeLists.txt would not be compiled (and a test left out would never run).
set -euo pipefail
cd "$(dirname "$0")/.."
bad=0
while IFS= read -r file; do
  dir=$(dirname "$file")
  name=$(basename "$file")
  # A file of a subfolder may be listed by its folder's parent (tests/app/child/...).
  found=0
  for lists in "$dir/CMakeLists.txt" "$(dirname "$dir")/CMakeLists.txt"; do
    if [ -f "$lists" ] && grep -qE "(^|[[:space:]/(])${name//./\\.}([[:space:])]|$)" "$lists"; then
      found=1
      break
    fi
  done
  if [ $found -eq 0 ]; then
    echo "$file is in no CMakeLists.txt" >&2
    bad=1
  fi
done < <(git ls-files 'src/*.cpp' 'src/*.h' 'src/*.qrc' 'tools/*.cpp' 'tools/*.h' 'tests/*.cpp' \
         'tests/*.h' 'bench/*.cpp' 'bench/*.h' 'fuzz/*.cpp' 'fuzz/*.h')
# The document's lists are reached through RecordTraits<Record>::List only, so that a kind of
# record is named in one place.
if git grep -nE 'm_(trip|maint|expense)List' -- 'src/*' 'tools/*' ':!src/data/TresslinDoc.h' \
     ':!src/data/RecordTraits.h' >&2; then
  echo "reach the lists above through RecordTraits<Record>::List" >&2
  bad=1
fi
exit $bad
