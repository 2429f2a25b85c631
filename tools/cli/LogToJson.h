// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

class CTresslinDoc;

// The log as one JSON object, keys in the fixed order that `build` takes back: layout, damage,
// vehicle, totals, the most recent trip, then the three lists; a log with a history ends with the
// digests of its entries and the history.
QByteArray LogToJson(const CTresslinDoc& doc);
