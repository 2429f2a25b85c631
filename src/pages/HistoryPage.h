// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/History.h"

#include <QString>
#include <QStringList>

#include <vector>

class CDC;
class CTresslinDoc;

// A piece of a history line's text. A value a change replaced is struck through.
struct HistoryPiece {
    QString text;
    bool bStruck = false;
    bool operator==(const HistoryPiece&) const = default;
};
// A field as the history shows it: its name and value, or its name, the value before struck
// through and the value after; kept together on one line.
using HistoryField = std::vector<HistoryPiece>;

// One entry a change touched, as the History window and its printout show it; a change that
// touched none has one item of its own, and a history that does not start with the log's
// creation opens with the item that says so.
struct HistoryItem {
    bool bMarked = false; // a trip entered late, or a change made outside
    QString time;         // the change's; empty on its second and later entries
    QString what;         // "update", "Delete Last Entry"
    QString entry;        // "trip 01/02/27, late"
    std::vector<HistoryField> fields;
    // The change's note (the change undone, a reason, what differs), on its first entry only.
    QString note;
};

// The history's items, oldest first.
std::vector<HistoryItem> HistoryItems(const LogHistory& history);

// The items as a table for assistive technology: a struck-through value is said in words
// ("end 1250, was 1200").
QStringList HistoryTableHeadings();
QStringList HistoryTableCells(const HistoryItem& item);

// The items in lines of the fixed-pitch font of the screen and the paper: the mark, time, what
// and entry in their columns, the note on lines of its own below under the what, then the
// fields wrapped under it. Screen and paper show the
// same lines.
struct HistoryLayout {
    std::vector<std::vector<HistoryPiece>> lines;
    std::vector<int> firstLines; // each item's first line
};
HistoryLayout LayOutHistory(const std::vector<HistoryItem>& items);

// The screen picture in MM_TEXT: the headings at y = 0, line k of the layout at y = 18 (k + 1);
// only the lines that meet the clip box are drawn. At least 32000 pixels high, as the lists.
int HistoryScreenHeight(const HistoryLayout& layout);
int HistoryScreenWidth();
void DrawHistoryScreen(CDC& dc, const HistoryLayout& layout);

// The printout in MM_LOENGLISH: at least one page, each under the title, headings and rule, and
// with the history's hash at its foot.
int CountHistoryPages(const CTresslinDoc& doc, const HistoryLayout& layout, int nPageHeight);
void PrintHistoryPage(CDC& dc, const CTresslinDoc& doc, const HistoryLayout& layout, int nPage,
                      int nPageHeight);

// Draws `pieces` left to right from (x, y), each struck through or not.
void DrawPieces(CDC& dc, int x, int y, const std::vector<HistoryPiece>& pieces);
