// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

class CTresslinDoc;

// The largest log the format allows: 32,762 records across the three lists (with the three
// class records, every index the writer may give out).
void FillLargestLog(CTresslinDoc& doc);

// A year of daily trips with an expense every week and a few services.
void FillYearLog(CTresslinDoc& doc);

// The bytes the document saves.
QByteArray SavedBytes(CTresslinDoc& doc);
