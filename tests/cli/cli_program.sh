#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the real tresslin-cli: build a log from JSON as json prints it, extended data and all,
# print it back, compare;
# then the usage error and --help, a name that is not UTF-8 and a file-size limit.
set -eu
cli=$1
dir=$2
rm -rf "$dir"
mkdir -p "$dir"
cat > "$dir/in.json" <<'JSON'
{
  "layout": "current",
  "damaged": null,
  "unit": "km",
  "year": "2001",
  "make": "Lumo",
  "model": "Caf\u00e9 \u20ac",
  "beginMileage": 12000,
  "lastMileage": 12045,
  "businessMileage": 45,
  "milesToDate": 45,
  "businessPct": "100.00",
  "expenseTotalText": "$     12.34",
  "expenseTotal": 12.34,
  "lastTrip": {"complete": 0, "date": "03/02/01", "memo": "", "start": 12060, "end": 0, "total": 0, "kind": "medical", "destination": "Clinic"},
  "trips": [
    {"complete": 1, "date": "03/01/01", "memo": "Depot", "start": 12000, "end": 12045, "total": 45, "kind": "business", "destination": "Leeds"},
    {"complete": 1, "date": "03/01/01", "memo": "Home", "start": 12045, "end": 12060, "total": 15, "kind": "personal", "destination": ""}
  ],
  "maintenance": [],
  "expenses": [
    {"category": "Parking", "date": "03/01/01", "notes": "Bridge", "amount": 12.34}
  ]
}
JSON
"$cli" build "$dir/in.json" "$dir/out.log"
"$cli" json "$dir/out.log" > "$dir/out.json"
# json prints non-ASCII as UTF-8, so compare against the escapes decoded.
printf '%s\n' "$(sed -e 's/\\u00e9/\xc3\xa9/' -e 's/\\u20ac/\xe2\x82\xac/' "$dir/in.json")" > "$dir/expected.json"
cmp "$dir/expected.json" "$dir/out.json"
status=0
"$cli" json 2> "$dir/usage.txt" || status=$?
[ "$status" -eq 2 ]
grep -q '^usage: tresslin-cli' "$dir/usage.txt"
# Asked for, the usage goes to stdout and is no error.
"$cli" --help > "$dir/help.txt" 2> "$dir/help-err.txt"
grep -q '^usage: tresslin-cli' "$dir/help.txt"
[ ! -s "$dir/help-err.txt" ]
# A name that is not UTF-8 is refused, not turned into another name.
status=0
"$cli" build "$dir/in.json" "$dir/$(printf 'caf\351.log')" 2> "$dir/name.txt" || status=$?
[ "$status" -eq 2 ]
grep -q 'not valid UTF-8' "$dir/name.txt"
[ "$(ls "$dir" | grep -c '^caf')" -eq 0 ]
# Under a file-size limit the save fails as on a full disk; the program is not killed.
# Its message goes to a pipe, which the limit does not bound.
limited=$( (ulimit -f 0 && "$cli" build "$dir/in.json" "$dir/limited.log" 2>&1 || echo "exit $?") )
[ "$limited" = "$(printf 'Destination disk drive is full.\nexit 2')" ]
[ ! -e "$dir/limited.log" ]
echo "tresslin-cli: build, json, usage, names and a file-size limit behave"
