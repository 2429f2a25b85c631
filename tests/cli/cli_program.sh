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
"$cli" json "$dir/out.log" > "$dir/history.json"
# The history is json's last member, after the entries' digests: the build's record. Without
# them, the JSON is what went in.
grep -q '"what":"built"' "$dir/history.json"
python3 -c 'import sys; t = open(sys.argv[1], encoding="utf-8").read(); sys.stdout.write(t[:t.index(",\n  \"digests\": {")] + "\n}\n")' "$dir/history.json" > "$dir/out.json"
# json prints non-ASCII as UTF-8, so compare against the escapes decoded.
printf '%s\n' "$(sed -e 's/\\u00e9/\xc3\xa9/' -e 's/\\u20ac/\xe2\x82\xac/' "$dir/in.json")" > "$dir/expected.json"
cmp "$dir/expected.json" "$dir/out.json"
# verify: intact; a byte of the lists changed by another program; a block that cannot be read.
[ "$("$cli" verify "$dir/out.log")" = intact ]
[ "$("$cli" history "$dir/out.log" | wc -l)" -eq 2 ]
"$cli" history "$dir/out.log" | head -1 | grep -q '^history begins '
"$cli" history "$dir/out.log" | tail -1 | grep -q ' built from JSON$'
python3 -c 'import sys; p = sys.argv[1]; b = open(p, "rb").read(); open(p, "wb").write(b.replace(b"Depot", b"Dep0t", 1))' "$dir/out.log"
status=0
"$cli" verify "$dir/out.log" > "$dir/verify.txt" || status=$?
[ "$status" -eq 1 ]
grep -q '^changed outside TRESSLIN: 1 trip differs from its history$' "$dir/verify.txt"
grep -q 'memo=Dep0t' "$dir/verify.txt"
python3 -c 'import sys; p = sys.argv[1]; b = open(p, "rb").read(); open(p, "wb").write(b[:-1])' "$dir/out.log"
status=0
"$cli" verify "$dir/out.log" > /dev/null 2> "$dir/verify-err.txt" || status=$?
[ "$status" -eq 2 ]
grep -q 'the history cannot be read' "$dir/verify-err.txt"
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
echo "tresslin-cli: build, json, history, verify, usage, names and a file-size limit behave"
