#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the JSON of a log of N trips, dated across a hundred years so that two-digit years
# and a year end both occur, and of the same log with no trips.
import datetime, json, sys

n, out = int(sys.argv[1]), sys.argv[2]
trips = []
day = datetime.date(1960, 1, 1)
mileage = 1000
for i in range(n):
    d = day + datetime.timedelta(days=i * 36000 // max(n, 1))
    trips.append({"complete": 1, "date": d.strftime("%m/%d/%y"), "memo": "Client visit %d" % i,
                  "start": mileage, "end": mileage + 25, "total": 25})
    mileage += 25


def log(trips):
    return {"year": "1994", "make": "Ford", "model": "Escort", "beginMileage": 1000,
            "lastMileage": mileage, "businessMileage": 25 * len(trips), "milesToDate": 0,
            "businessPct": "", "expenseTotalText": "", "expenseTotal": 0,
            "lastTrip": {"complete": 0, "date": "", "memo": "", "start": 0, "end": 0, "total": 0},
            "trips": trips, "maintenance": [], "expenses": []}


json.dump(log(trips), open(out + ".full.json", "w"))
json.dump(log([]), open(out + ".empty.json", "w"))
