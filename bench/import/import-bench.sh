#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The import of a CSV of trips by tresslin-cli beside a small reader written without the
# program's code (Python's csv module, reader.py) that puts the same trips in date order and
# writes the same log: the medians of interleaved runs, their ratio with its goal, and the time
# a row takes at each size, which stays the same when the import is linear.
#   import-bench.sh TRESSLIN-CLI          RUNS (5) and SIZES ("1000 32000") from the environment
set -euo pipefail
cli=$1
runs=${RUNS:-5}
sizes=${SIZES:-1000 32000}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

seconds() {
    local from to
    from=$(date +%s%N)
    "$@" > /dev/null 2>&1 || { echo "failed: $*" >&2; exit 1; }
    to=$(date +%s%N)
    echo "$(((to - from) / 1000))"
}
median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)] / 1e6}'; }

first_per_row=""
for n in $sizes; do
    python3 "$here/make_log.py" "$n" "$work/t$n"
    "$cli" build "$work/t$n.full.json" "$work/full$n.log"
    "$cli" build "$work/t$n.empty.json" "$work/empty$n.log"
    "$cli" csv trips "$work/full$n.log" "$work/t$n.csv"
    : > "$work/ours"
    : > "$work/reader"
    for _ in $(seq "$runs"); do
        rm -f "$work/ours$n.log"
        seconds "$cli" import trips "$work/empty$n.log" "$work/t$n.csv" "$work/ours$n.log" >> "$work/ours"
        seconds python3 "$here/reader.py" "$work/empty$n.log" "$work/t$n.csv" "$work/reader$n.log" \
            >> "$work/reader"
    done
    cmp -s "$work/ours$n.log" "$work/reader$n.log" && same="the same bytes" || same="other bytes"
    ours=$(median < "$work/ours")
    reader=$(median < "$work/reader")
    per_row=$(awk -v t="$ours" -v n="$n" 'BEGIN {printf "%.3f", t * 1e6 / n}')
    awk -v n="$n" -v o="$ours" -v r="$reader" -v s="$same" 'BEGIN {
        ratio = o / r
        printf "import %6d rows: tresslin-cli %.3f s, reader %.3f s (%s): %.2fx, goal 2.00: %s\n",
               n, o, r, s, ratio, ratio <= 2 ? "met" : "missed" }'
    if [ -z "$first_per_row" ]; then
        first_per_row=$per_row
        first_n=$n
    else
        awk -v a="$first_per_row" -v b="$per_row" -v m="$first_n" -v n="$n" 'BEGIN {
            growth = b / a
            printf "import per row: %.1f us at %d rows, %.1f us at %d: %.2fx, goal 1.50 (linear): %s\n",
                   a, m, b, n, growth, growth <= 1.5 ? "met" : "missed" }'
    fi
done
