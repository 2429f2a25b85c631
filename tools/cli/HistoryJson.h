// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/History.h"

#include <QJsonArray>
#include <QString>

// The history as JSON: one object for each record, its hashes in hex, an entry's fields as an
// object. Read back, the records are the same, so their hashes and the chain are too.
QJsonArray HistoryToJson(const LogHistory& history);
// False with the message naming the member ("history[2].when: ...") that does not fit.
bool HistoryFromJson(const QJsonArray& array, LogHistory& history, QString& error);
