// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What json prints for the example log (support/ExampleLog.h).
inline constexpr char exampleJson[] =
    R"({
  "layout": "current",
  "damaged": null,
  "unit": "miles",
  "year": "1994",
  "make": "Lumo",
  "model": "Vester",
  "beginMileage": 500,
  "lastMileage": 730,
  "businessMileage": 230,
  "milesToDate": 230,
  "businessPct": "100.00",
  "expenseTotalText": "$     25.00",
  "expenseTotal": 25,
  "lastTrip": {"complete": 1, "date": "04/19/94", "memo": "Supplier", "start": 650, "end": 730, "total": 80, "kind": "business", "destination": ""},
  "trips": [
    {"complete": 1, "date": "04/18/94", "memo": "Client visit", "start": 500, "end": 650, "total": 150, "kind": "business", "destination": ""},
    {"complete": 1, "date": "04/19/94", "memo": "Supplier", "start": 650, "end": 730, "total": 80, "kind": "business", "destination": ""}
  ],
  "maintenance": [
    {"date": "04/20/94", "description": "Oil change", "mileage": 730}
  ],
  "expenses": [
    {"category": "Gas & Oil", "date": "04/18/94", "notes": "Fill-up", "amount": 25}
  ]
}
)";
