// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/LogBytes.h"

#include <QByteArray>

// The 1994 Lumo Vester: two trips, one maintenance entry and one expense, 262 bytes.
inline QByteArray ExampleBytes() {
    LogBytes b;
    b.Str("1994").Str("Lumo").Str("Vester").I32(500).I32(730).I32(230).I32(230);
    b.Str("100.00").Str("$     25.00").F32(25.0f);
    b.Trip(1, "04/19/94", "Supplier", 650, 730, 80);
    b.U16(2).NewClass(1, "CTrip").Trip(1, "04/18/94", "Client visit", 500, 650, 150);
    b.U16(0x8001).Trip(1, "04/19/94", "Supplier", 650, 730, 80);
    b.U16(1).NewClass(0, "CMaintenance").Str("04/20/94").Str("Oil change").I32(730);
    b.U16(1).NewClass(0, "CExpense").Str("Gas & Oil").Str("04/18/94").Str("Fill-up").F32(25.0f);
    return b.bytes();
}

// A log of the older layout: no expense total, no maintenance or expense list.
inline QByteArray ExampleOlderBytes() {
    LogBytes b;
    b.Str("1990").Str("Lumo").Str("Vester").I32(100).I32(180).I32(80).I32(80).Str("100.00");
    b.Trip(1, "01/02/90", "Depot", 100, 180, 80);
    b.U16(1).NewClass(1, "CTrip").Trip(1, "01/02/90", "Depot", 100, 180, 80);
    return b.bytes();
}
