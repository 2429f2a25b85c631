// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <utility>
#include <vector>

class CDC;
class CTresslinDoc;

// Every printed page of a log with a history names the history's last hash (short form) at its
// foot, so a printed copy can be compared with the file later. A log with no history prints as
// it always has.

// "History 1a2b3c4d5e6f"; empty without a history. `logs`: each log's title and short hash
// (empty: none); several logs on one page name theirs by title ("History lumo 1a2b3c4d5e6f,
// van 5e6f7a8b9c0d").
QString HistoryFooterText(const std::vector<std::pair<QString, QString>>& logs);
// The height a page's foot keeps free for it (0.01 inch): none without a history.
int HistoryFooterRoom(const QString& footer);
// Draws `footer` at the foot of the page surface's printable area (MM_LOENGLISH); nothing on
// the screen or when it is empty.
void DrawHistoryFooter(CDC& dc, const QString& footer);

// The same for one log.
QString HistoryFooterText(const CTresslinDoc& doc);
