// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

class CTresslinDoc;

// Fills a fresh document from JSON as LogToJson prints it ("layout" and "damaged" are ignored).
// Nothing is recomputed, but entries that differ from the digests the JSON carries beside its
// history go on the history as changed outside TRESSLIN. False with a message naming the field
// (e.g. "trips[3].memo: ...") when the JSON does not fit or a value is out of range; the document
// may then hold part of it.
bool LogFromJson(const QByteArray& json, CTresslinDoc& doc, QString& error);
