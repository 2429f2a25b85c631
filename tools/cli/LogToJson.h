// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

class CTresslinDoc;

// The log as one JSON object, keys in the fixed order that `build` takes back: layout, damage,
// vehicle, totals, the most recent trip, then the three lists.
QByteArray LogToJson(const CTresslinDoc& doc);
