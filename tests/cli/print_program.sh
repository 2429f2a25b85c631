#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the real tresslin-cli print and reads its PDFs back with pdftotext: texts, their order,
# the date range and a second page.
set -eu
cli=$1
dir=$2
rm -rf "$dir"
mkdir -p "$dir"

# Trips across a year end, and 58 more for a second page (55 rows fit on a Letter page above the
# foot that names the history's hash: build puts a record on the history).
{
    printf '{"layout": "current", "damaged": null, "year": "1994", "make": "Lumo", "model": "Vester",\n'
    printf ' "beginMileage": 500, "lastMileage": 730, "businessMileage": 230, "milesToDate": 1234567890,\n'
    printf ' "businessPct": "100.00", "expenseTotalText": "$     25.00", "expenseTotal": 25,\n'
    printf ' "lastTrip": {"complete": 0, "date": "", "memo": "", "start": 0, "end": 0, "total": 0},\n'
    printf ' "trips": [\n'
    printf '  {"complete": 1, "date": "11/30/93", "memo": "Before", "start": 1, "end": 2, "total": 1},\n'
    printf '  {"complete": 1, "date": "12/15/93", "memo": "December", "start": 2, "end": 3, "total": 1},\n'
    printf '  {"complete": 1, "date": "01/20/94", "memo": "January", "start": 3, "end": 4, "total": 1},\n'
    printf '  {"complete": 1, "date": "02/15/93", "memo": "Last year", "start": 4, "end": 1234567890, "total": 1234567886}'
    i=1
    while [ $i -le 58 ]; do
        printf ',\n  {"complete": 1, "date": "03/01/95", "memo": "Row %d", "start": %d, "end": %d, "total": 1}' $i $i $((i + 1))
        i=$((i + 1))
    done
    printf '\n ],\n "maintenance": [], "expenses": []}\n'
} > "$dir/log.json"
"$cli" build "$dir/log.json" "$dir/in.log"

# The lines of the PDF's text that hold any of the words given, in page order.
lines() {
    pdftotext -layout "$1" - | grep -E "$2" | sed 's/  */ /g; s/^ //'
}

"$cli" print trips "$dir/in.log" "$dir/range.pdf" --from 12/01/93 --to 01/31/94
lines "$dir/range.pdf" 'TRIP|DATE|/9' > "$dir/range.txt"
cat > "$dir/range.expected" <<'TXT'
TRIP LOG
DATE MEMO STARTING ENDING TOTAL
12/15/93 December 2 3 1
01/20/94 January 3 4 1
TXT
diff "$dir/range.expected" "$dir/range.txt"

# US Letter, portrait; the drawing's origin is the top left of the printable area, a quarter
# inch (18 pt) in from the sheet's edges, and 0.01 inch is 0.72 pt, downward in the PDF.
pdfinfo "$dir/range.pdf" | grep -q '^Page size: *612 x 792 pts'
at() {
    pdftotext -bbox "$1" - |
        sed -n "s|.*xMin=\"\([0-9.]*\)\" yMin=\"\([0-9.]*\)\".*>$2</word>.*|\1 \2|p" |
        head -n 1 | awk '{ printf "%.1f %.1f", $1, $2 }'
}
[ "$(at "$dir/range.pdf" TRIP)" = "277.2 18.0" ]     # 360, 0
[ "$(at "$dir/range.pdf" MEMO)" = "104.4 31.0" ]     # 120, -18
[ "$(at "$dir/range.pdf" 12/15/93)" = "18.0 45.4" ]  # 0, -38
[ "$(at "$dir/range.pdf" 01/20/94)" = "18.0 58.3" ]  # 0, -56

"$cli" print trips "$dir/in.log" "$dir/all.pdf"
[ "$(pdfinfo "$dir/all.pdf" | sed -n 's/^Pages: *//p')" = 2 ]
pdftotext -f 1 -l 1 -layout "$dir/all.pdf" "$dir/page1.txt"
pdftotext -f 2 -l 2 -layout "$dir/all.pdf" "$dir/page2.txt"
grep -q '02/15/93 *Last year *4 *1234567890 *1234567886' "$dir/page1.txt"
grep -q 'Row 51 ' "$dir/page1.txt"
! grep -q 'Row 52 ' "$dir/page1.txt"
# Each page's foot names the history's last hash, the same on every page.
hash=$(sed -n 's/^History \([0-9a-f]\{12\}\)$/\1/p' "$dir/page1.txt")
[ -n "$hash" ]
tr -d '\f' < "$dir/page2.txt" | sed 's/  */ /g; s/^ //' | grep -E '.' > "$dir/page2.lines"
cat > "$dir/page2.expected" <<TXT
TRIP LOG
DATE MEMO STARTING ENDING TOTAL
03/01/95 Row 52 52 53 1
03/01/95 Row 53 53 54 1
03/01/95 Row 54 54 55 1
03/01/95 Row 55 55 56 1
03/01/95 Row 56 56 57 1
03/01/95 Row 57 57 58 1
03/01/95 Row 58 58 59 1
History $hash
TXT
diff "$dir/page2.expected" "$dir/page2.lines"

"$cli" print summary "$dir/in.log" "$dir/summary.pdf"
pdftotext -layout "$dir/summary.pdf" - | tr -d '\f' | sed 's/  */ /g; s/^ //' | grep -E '.' > "$dir/summary.txt"
cat > "$dir/summary.expected" <<TXT
MILEAGE LOG
Vehicle Information
Year : 1994
Make : Lumo
Model : Vester
Miles To Date : 1234567890 Total Expenses : $ 25.00
Business Mileage : 230 Business Use Pct : 100.00 %
History $hash
TXT
diff "$dir/summary.expected" "$dir/summary.txt"
# The foot's line stands at the foot of the printable area: 0, -1050 + 16.
[ "$(at "$dir/summary.pdf" History)" = "18.0 762.5" ]
[ "$(at "$dir/summary.pdf" Vehicle)" = "234.0 43.9" ] # 300, -36
[ "$(at "$dir/summary.pdf" Year)" = "18.0 69.8" ]     # 0, -72

# The history, under its title and headings.
"$cli" print history "$dir/in.log" "$dir/history.pdf"
pdftotext -layout "$dir/history.pdf" - | sed 's/  */ /g; s/^ //' > "$dir/history.txt"
grep -q '^HISTORY$' "$dir/history.txt"
grep -q '^TIME WHAT ENTRY$' "$dir/history.txt"

# 1995 holds the 58 rows of one day: 58 business miles of 58 driven.
"$cli" print tax --year 1995 --rate 0.5 "$dir/in.log" "$dir/tax.pdf"
pdftotext -layout "$dir/tax.pdf" - | sed 's/  */ /g; s/^ //' > "$dir/tax.txt"
grep -q '^TAX YEAR SUMMARY 1995$' "$dir/tax.txt"
grep -q '^Trips dated in 1995 : 58$' "$dir/tax.txt"
grep -q "^Lowest odometer reading dated in 1995 : 1 (03/01/95, start of a trip)$" "$dir/tax.txt"
grep -q "^Highest odometer reading dated in 1995 : 59 (03/01/95, end of a trip)$" "$dir/tax.txt"
grep -q '^Business use : 100.00 %$' "$dir/tax.txt"
grep -q '^58 business miles x \$0.50 a mile \$29.00$' "$dir/tax.txt"
grep -q 'not tax advice' "$dir/tax.txt"

# The year at a glance of 1995: its figures, and each picture with its numbers.
"$cli" print year --year 1995 "$dir/in.log" "$dir/year.pdf"
pdftotext -layout "$dir/year.pdf" - | sed 's/  */ /g; s/^ //' > "$dir/year.txt"
grep -q '^YEAR AT A GLANCE 1995$' "$dir/year.txt"
grep -q '^Business miles : 58$' "$dir/year.txt"
grep -q '^Miles per month$' "$dir/year.txt"
grep -q 'Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec' "$dir/year.txt"
# From a UK start, 1994's year holds the trip of 03/01/95 in its last month, March.
"$cli" print year --year 1994 --year-start 04/06 "$dir/in.log" "$dir/uk.pdf"
pdftotext -layout "$dir/uk.pdf" - | sed 's/  */ /g; s/^ //' > "$dir/uk.txt"
grep -q '^YEAR AT A GLANCE 1994-95 (04/06/94 to 04/05/95)$' "$dir/uk.txt"
grep -q '^Months : from the 6th of each to the 5th of the next$' "$dir/uk.txt"
grep -q '^Business miles : 58$' "$dir/uk.txt"
grep -q 'Apr May Jun Jul Aug Sep Oct Nov Dec Jan Feb Mar' "$dir/uk.txt"
"$cli" print year --year 95x "$dir/in.log" "$dir/year.pdf" 2> "$dir/year-err.txt" && exit 1
grep -q 'usage\|between' "$dir/year-err.txt"

# Two vehicles over a tax year from 03/01/95 to 02/29/96, with a band after 1000 business miles
# of both: in.log's 58 miles of 03/01/95 come first, and the van's trip of 04/05/95 passes the
# 1000, so 58 of its miles and all of its next trip's are at the band's rate. The van's charity
# trip is at the charity rate and adds nothing to the band; the 50 miles before it are personal;
# its parking is added as tolls are.
{
    printf '{"layout": "current", "damaged": null, "year": "1990", "make": "Vanda", "model": "Van",\n'
    printf ' "beginMileage": 100, "lastMileage": 7250, "businessMileage": 7000, "milesToDate": 7150,\n'
    printf ' "businessPct": " 97.90", "expenseTotalText": "$      5.00", "expenseTotal": 5,\n'
    printf ' "lastTrip": {"complete": 0, "date": "", "memo": "", "start": 0, "end": 0, "total": 0},\n'
    printf ' "trips": [\n'
    printf '  {"complete": 1, "date": "04/05/95", "memo": "April", "start": 100, "end": 1100, "total": 1000},\n'
    printf '  {"complete": 1, "date": "05/01/95", "memo": "May", "start": 1100, "end": 7100, "total": 6000},\n'
    printf '  {"complete": 1, "date": "05/02/95", "memo": "Food bank", "start": 7150, "end": 7250, "total": 100, "kind": "charity"}\n'
    printf ' ],\n "maintenance": [],\n'
    printf ' "expenses": [{"category": "Parking", "date": "05/01/95", "notes": "", "amount": 5}]}\n'
} > "$dir/van.json"
"$cli" build "$dir/van.json" "$dir/van.log"
"$cli" print tax --year 1995 --year-start 03/01 --rate 0.45 --band 1000:0.25 --charity-rate 0.2 \
    "$dir/in.log" "$dir/van.log" "$dir/two.pdf"
pdftotext -layout "$dir/two.pdf" - | sed 's/  */ /g; s/^ //' > "$dir/two.txt"
grep -E '^(TAX|Vehicle|All|Trips dated|Business miles|Personal miles|[0-9+=].*business miles|\+ business parking \(|= standard|[0-9]+ charity)' \
    "$dir/two.txt" > "$dir/two.lines"
cat > "$dir/two.expected" <<'TXT'
TAX YEAR SUMMARY 1995-96 (03/01/95 to 02/29/96)
Vehicle 1 of 2 : 1994 Lumo Vester (in.log)
Trips dated in 1995-96 : 58
Business miles : 58
Personal miles : 0 (personal trips 0, commute trips 0, miles no trip covers 0)
58 business miles x $0.45 a mile $26.10
+ business parking (category Parking), which the rate does not cover $0.00
= standard mileage figure $26.10
0 charity miles x $0.20 a mile $0.00
Vehicle 2 of 2 : 1990 Vanda Van (van.log)
Trips dated in 1995-96 : 3
Business miles : 7000
Personal miles : 50 (personal trips 0, commute trips 0, miles no trip covers 50)
942 business miles x $0.45 a mile $423.90
+ 6058 business miles after the first 1000 x $0.25 a mile $1514.50
+ business parking (category Parking), which the rate does not cover $5.00
= standard mileage figure $1943.40
100 charity miles x $0.20 a mile $20.00
All 2 vehicles
Trips dated in 1995-96 : 61
Business miles : 7058
All 2 vehicles (continued)
Personal miles : 50 (personal trips 0, commute trips 0, miles no trip covers 50)
1000 business miles x $0.45 a mile $450.00
+ 6058 business miles after the first 1000 x $0.25 a mile $1514.50
+ business parking (category Parking), which the rate does not cover $5.00
= standard mileage figure $1969.50
100 charity miles x $0.20 a mile $20.00
TXT
diff "$dir/two.expected" "$dir/two.lines"

# A user whose locale writes a decimal comma gets the same figures, with their points.
localedef -i de_DE -f UTF-8 "$dir/de_DE.UTF-8"
LOCPATH=$dir LC_ALL=de_DE.UTF-8 "$cli" print tax --year 1995 --rate 0.5 "$dir/in.log" "$dir/tax-de.pdf"
pdftotext -layout "$dir/tax-de.pdf" - | sed 's/  */ /g; s/^ //' > "$dir/tax-de.txt"
grep -qxF 'Business use : 100.00 %' "$dir/tax-de.txt"
grep -qxF '58 business miles x $0.50 a mile $29.00' "$dir/tax-de.txt"
LOCPATH=$dir LC_ALL=de_DE.UTF-8 "$cli" print summary "$dir/in.log" "$dir/summary-de.pdf"
pdftotext -layout "$dir/summary-de.pdf" - | grep -q 'Business Use Pct : *100[.]00 %'

# Pages need no runtime folder, and say nothing about one missing.
env -u XDG_RUNTIME_DIR "$cli" print summary "$dir/in.log" "$dir/quiet.pdf" 2> "$dir/quiet.txt"
[ ! -s "$dir/quiet.txt" ]

# Trips of every kind: in date order with their kind and destination, every word inside the
# printable area (18 pt in from the sheet's right edge); one kind prints alone under its name.
cat > "$dir/kinds.json" <<'JSON'
{"layout": "current", "damaged": null, "year": "2026", "make": "Lumo", "model": "Vester",
 "beginMileage": 1000, "lastMileage": 1130, "businessMileage": 42, "milesToDate": 130,
 "businessPct": "32.31", "expenseTotalText": "$  0.00", "expenseTotal": 0,
 "lastTrip": {"complete": 1, "date": "05/07/26", "memo": "Food bank", "start": 1101, "end": 1130, "total": 29, "kind": "charity"},
 "trips": [
  {"complete": 1, "date": "05/04/26", "memo": "Client visit", "start": 1000, "end": 1042, "total": 42, "destination": "Harbor Industrial Park, Unit 12"},
  {"complete": 1, "date": "05/04/26", "memo": "Groceries", "start": 1042, "end": 1050, "total": 8, "kind": "personal"},
  {"complete": 1, "date": "05/06/26", "memo": "Physiotherapy", "start": 1068, "end": 1101, "total": 33, "kind": "medical", "destination": "Riverside Medical Center, 1200 Harbor Blvd"},
  {"complete": 1, "date": "05/07/26", "memo": "Food bank", "start": 1101, "end": 1130, "total": 29, "kind": "charity"}
 ],
 "maintenance": [], "expenses": []}
JSON
"$cli" build "$dir/kinds.json" "$dir/kinds.log"
"$cli" print trips "$dir/kinds.log" "$dir/kinds.pdf"
pdftotext -layout "$dir/kinds.pdf" - | tr -d '\f' | sed 's/  */ /g; s/^ //' | grep -E '.' |
    grep -v '^History [0-9a-f]\{12\}$' > "$dir/kinds.lines"
cat > "$dir/kinds.expected" <<'TXT'
TRIP LOG
DATE MEMO STARTING ENDING TOTAL KIND
DESTINATION
05/04/26 Client visit 1000 1042 42 Business
Harbor Industrial Park, Unit 12
05/04/26 Groceries 1042 1050 8 Personal
05/06/26 Physiotherapy 1068 1101 33 Medical
Riverside Medical Center, 1200 Harbor Blvd
05/07/26 Food bank 1101 1130 29 Charity
TXT
diff "$dir/kinds.expected" "$dir/kinds.lines"
[ "$(at "$dir/kinds.pdf" KIND)" = "529.2 31.0" ]         # 710, -18
[ "$(at "$dir/kinds.pdf" DESTINATION)" = "104.4 43.9" ]  # 120, -36
[ "$(at "$dir/kinds.pdf" Riverside)" = "104.4 123.1" ]   # 120, -146
pdftotext -bbox "$dir/kinds.pdf" - |
    sed -n 's|.*xMax="\([0-9.]*\)".*|\1|p' | awk '$1 > 594 { bad = 1 } END { exit bad }'
"$cli" print trips "$dir/kinds.log" "$dir/medical.pdf" --kind Medical
pdftotext -layout "$dir/medical.pdf" - | grep -E 'TRIP|/26' | sed 's/  */ /g; s/^ //' > "$dir/medical.lines"
printf 'TRIP LOG - MEDICAL\n05/06/26 Physiotherapy 1068 1101 33 Medical\n' | diff - "$dir/medical.lines"

status=0
"$cli" print trips "$dir/in.log" "$dir/bad.pdf" --from 4/5/94 --to 12/31/94 2> "$dir/bad.txt" || status=$?
[ "$status" -eq 2 ]
[ ! -e "$dir/bad.pdf" ]
grep -q 'Date format must be mm/dd/yy' "$dir/bad.txt"
echo "tresslin-cli: print writes the pages it is asked for"
