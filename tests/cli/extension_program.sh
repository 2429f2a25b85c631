#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# A log with extended data, read by a reader of the format's lists that knows nothing of the
# block (read_log_lists.py), shows what the same log without extended data shows: its business
# trips, and "Other" for parking. Only the bytes after the lists differ.
set -eu
cli=$1
reader=$2
dir=$3
rm -rf "$dir"
mkdir -p "$dir"
log_json() {
    cat <<JSON
{
  "layout": "current",
  "damaged": null,
  "unit": "$1",
  "year": "2026",
  "make": "Lumo",
  "model": "Vester",
  "beginMileage": 100,
  "lastMileage": 120,
  "businessMileage": 20,
  "milesToDate": 20,
  "businessPct": "100.00",
  "expenseTotalText": "\$      3.25",
  "expenseTotal": 3.25,
  "lastTrip": {"complete": 1, "date": "05/01/26", "memo": "Client", "start": 100, "end": 120, "total": 20},
  "trips": [
    {"complete": 1, "date": "05/01/26", "memo": "Client", "start": 100, "end": 120, "total": 20$2}$3
  ],
  "maintenance": [],
  "expenses": [
    {"category": "$4", "date": "05/01/26", "notes": "Car park", "amount": 3.25}
  ]
}
JSON
}
log_json km ', "destination": "Leeds"' ',
    {"complete": 1, "date": "05/02/26", "memo": "Shop", "start": 120, "end": 135, "total": 15, "kind": "personal"}' Parking > "$dir/extended.json"
log_json miles '' '' Other > "$dir/plain.json"
"$cli" build "$dir/extended.json" "$dir/extended.log"
"$cli" build "$dir/plain.json" "$dir/plain.log"
python3 "$reader" "$dir/extended.log" > "$dir/extended.txt"
python3 "$reader" "$dir/plain.log" > "$dir/plain.txt"
# Built, both carry a block: the plain one for the build's record in its history alone.
! grep -q '^bytes after the lists 0$' "$dir/plain.txt"
! grep -q '^bytes after the lists 0$' "$dir/extended.txt"
grep -v '^bytes after' "$dir/extended.txt" > "$dir/extended-lists.txt"
grep -v '^bytes after' "$dir/plain.txt" > "$dir/plain-lists.txt"
cmp "$dir/plain-lists.txt" "$dir/extended-lists.txt"
grep -q "^expenses CExpense \['Other', '05/01/26', 'Car park', '3.25'\]$" "$dir/extended.txt"
[ "$(grep -c '^trips ' "$dir/extended.txt")" -eq 1 ]
# The block itself: the program reads every extended field back.
"$cli" json "$dir/extended.log" > "$dir/back.json"
grep -q '"destination": "Leeds"' "$dir/back.json"
grep -q '"kind": "personal"' "$dir/back.json"
grep -q '"category": "Parking"' "$dir/back.json"
grep -q '"unit": "km"' "$dir/back.json"
echo "a log with extended data reads as before in a reader of the lists"
