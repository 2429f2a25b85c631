// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class CDC;
class CTresslinDoc;

// Every printed page of a log with a history names the history's last hash (short form) at its
// foot, so a printed copy can be compared with the file later. A log with no history prints as
// it always has.

// "History 1a2b3c4d5e6f"; empty without a history. Several logs on one page: each log's hash.
QString HistoryFooterText(const QStringList& shortHashes);
// The height a page's foot keeps free for it (0.01 inch): none without a history.
int HistoryFooterRoom(const QString& footer);
// Draws `footer` at the foot of the page surface's printable area (MM_LOENGLISH); nothing on
// the screen or when it is empty.
void DrawHistoryFooter(CDC& dc, const QString& footer);

// The same for one log.
QString HistoryFooterText(const CTresslinDoc& doc);
