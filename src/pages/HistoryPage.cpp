// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/HistoryPage.h"

#include "data/TresslinDoc.h"
#include "pages/PageFooter.h"
#include "platform/core/DC.h"
#include "platform/core/Windows1252.h"

#include <algorithm>
#include <cstdint>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int rowPitch = 18;
constexpr int minScreenHeight = 32000;
// Character columns of a line: the mark, the time, what, the entry; fields wrap under the what
// up to the last column, which the paper's width holds.
constexpr int timeColumn = 2;
constexpr int whatColumn = 18;
constexpr int entryColumn = 42;
constexpr int lineColumns = 94;
// The page: title, headings, rule, first line.
constexpr int titleX = 360;
constexpr int headingY = -36;
constexpr int ruleY = -54;
constexpr int firstLineY = -56;
constexpr int ruleRight = 800;

// "trips" names an entry "trip".
QString EntryName(const QString& list) {
    if (list == u"trips")
        return u"trip"_s;
    if (list == u"expenses")
        return u"expense"_s;
    return list;
}

QString FieldValue(const HistoryEntry::Fields& fields, const QString& name, bool& bFound) {
    for (const auto& [key, text] : fields) {
        if (key == name) {
            bFound = true;
            return text;
        }
    }
    bFound = false;
    return {};
}

QString Shown(const QString& value) {
    return value.isEmpty() ? u"\"\""_s : value;
}

// Each field after, with its value before struck through where it changed, then those only
// before; a field empty on both sides says nothing.
std::vector<HistoryField> EntryFields(const HistoryEntry& entry) {
    std::vector<HistoryField> fields;
    for (const auto& [name, after] : entry.after) {
        bool bBefore = false;
        const QString before = FieldValue(entry.before, name, bBefore);
        if (bBefore && before != after)
            fields.push_back({{name + u' '}, {Shown(before), true}, {u' ' + Shown(after)}});
        else if (!after.isEmpty())
            fields.push_back({{name + u' ' + after}});
    }
    for (const auto& [name, before] : entry.before) {
        bool bAfter = false;
        FieldValue(entry.after, name, bAfter);
        if (!bAfter && !before.isEmpty())
            fields.push_back({{name + u' '}, {before, true}});
    }
    return fields;
}

QString EntryText(const HistoryEntry& entry) {
    bool bFound = false;
    QString date = FieldValue(entry.after, u"date"_s, bFound);
    if (!bFound)
        date = FieldValue(entry.before, u"date"_s, bFound);
    QString text = EntryName(entry.list);
    if (!date.isEmpty())
        text += u' ' + date;
    if (entry.bLate)
        text += u", late"_s;
    return text;
}

int Length(const std::vector<HistoryPiece>& pieces) {
    qsizetype n = 0;
    for (const HistoryPiece& piece : pieces)
        n += piece.text.size();
    return static_cast<int>(n);
}

void PadTo(std::vector<HistoryPiece>& line, int nColumn) {
    const int n = Length(line);
    if (n < nColumn)
        line.push_back({QString(nColumn - n, u' ')});
    else if (!line.empty())
        line.push_back({u" "_s});
}

// Fields side by side under the what, two blanks apart, as many as a line holds; a field longer
// than a line is broken at the line's end.
void WrapFields(const std::vector<HistoryField>& fields,
                std::vector<std::vector<HistoryPiece>>& out) {
    constexpr int room = lineColumns - whatColumn;
    std::vector<HistoryPiece> line;
    const auto flush = [&] {
        if (!line.empty())
            out.push_back(std::move(line));
        line.clear();
    };
    for (const HistoryField& field : fields) {
        const int nLength = Length(field);
        const int nUsed = line.empty() ? 0 : Length(line) - whatColumn + 2;
        if (!line.empty() && nUsed + nLength > room)
            flush();
        if (line.empty())
            line.push_back({QString(whatColumn, u' ')});
        else
            line.push_back({u"  "_s});
        for (const HistoryPiece& piece : field) {
            QString text = piece.text;
            while (Length(line) + text.size() > lineColumns) {
                const qsizetype nFits = std::max<qsizetype>(1, lineColumns - Length(line));
                line.push_back({text.first(nFits), piece.bStruck});
                text = text.mid(nFits);
                flush();
                line.push_back({QString(whatColumn, u' ')});
            }
            if (!text.isEmpty())
                line.push_back({text, piece.bStruck});
        }
    }
    flush();
}

CString Text(const QString& text) {
    CString s;
    EncodeWindows1252(text, s);
    return s;
}

void DrawHeadings(CDC& dc, int y) {
    DrawPieces(
        dc, 0, y,
        {{QString(timeColumn, u' ') + u"TIME"_s + QString(whatColumn - timeColumn - 4, u' ') +
          u"WHAT"_s + QString(entryColumn - whatColumn - 4, u' ') + u"ENTRY"_s}});
}

int LinesPerPage(const CTresslinDoc& doc, int nPageHeight) {
    const int room = nPageHeight + firstLineY - HistoryFooterRoom(HistoryFooterText(doc));
    return std::max(1, room / rowPitch);
}

} // namespace

std::vector<HistoryItem> HistoryItems(const LogHistory& history) {
    std::vector<HistoryItem> items;
    if (const QString begins = HistoryBeginsLine(history); !begins.isEmpty())
        items.push_back({false, {}, begins, {}, {}, {}});
    for (const HistoryRecord& record : history.records) {
        const bool bOutside = record.what == HistoryWhat::changedOutside;
        const QString what = HistoryWhatText(record.what);
        const HistoryItem first{bOutside, HistoryTimeText(record.when), what, {}, {}, record.note};
        if (record.entries.empty()) {
            items.push_back(first);
            continue;
        }
        for (std::size_t i = 0; i < record.entries.size(); ++i) {
            const HistoryEntry& entry = record.entries[i];
            // The change's time, what and note stand on its first entry only.
            HistoryItem item{bOutside, {}, {}, {}, {}, {}};
            if (i == 0)
                item = first;
            item.bMarked = item.bMarked || entry.bLate;
            item.entry = EntryText(entry);
            for (HistoryField& field : EntryFields(entry))
                item.fields.push_back(std::move(field));
            items.push_back(std::move(item));
        }
    }
    return items;
}

QStringList HistoryTableHeadings() {
    return {u"Time"_s, u"What"_s, u"Entry"_s, u"Fields"_s};
}

QStringList HistoryTableCells(const HistoryItem& item) {
    QStringList fields;
    if (!item.note.isEmpty())
        fields << item.note;
    for (const HistoryField& field : item.fields) {
        QString said;
        QString was;
        for (const HistoryPiece& piece : field) {
            if (piece.bStruck)
                was = piece.text;
            else
                said += piece.text;
        }
        said = said.simplified();
        if (!was.isEmpty())
            said += (said.contains(u' ') ? u", was "_s : u" was "_s) + was;
        fields << said;
    }
    return {item.time, item.what, item.entry, fields.join(u"; ")};
}

HistoryLayout LayOutHistory(const std::vector<HistoryItem>& items) {
    HistoryLayout layout;
    for (const HistoryItem& item : items) {
        layout.firstLines.push_back(static_cast<int>(layout.lines.size()));
        std::vector<HistoryPiece> line{{item.bMarked ? u"!"_s : u" "_s}};
        if (!item.time.isEmpty()) {
            PadTo(line, timeColumn);
            line.push_back({item.time});
        }
        if (!item.what.isEmpty()) {
            PadTo(line, whatColumn);
            line.push_back({item.what});
        }
        if (!item.entry.isEmpty()) {
            PadTo(line, entryColumn);
            line.push_back({item.entry});
        }
        layout.lines.push_back(std::move(line));
        // The note stands apart, so that it is not read as one of the fields.
        if (!item.note.isEmpty())
            WrapFields({{{item.note}}}, layout.lines);
        WrapFields(item.fields, layout.lines);
    }
    return layout;
}

int HistoryScreenHeight(const HistoryLayout& layout) {
    const std::int64_t lines = static_cast<std::int64_t>(layout.lines.size()) + 1;
    return static_cast<int>(std::max<std::int64_t>(minScreenHeight, lines * rowPitch));
}

int HistoryScreenWidth() {
    // The screen font's cell is about 7.2 pixels.
    return lineColumns * 8;
}

void DrawPieces(CDC& dc, int x, int y, const std::vector<HistoryPiece>& pieces) {
    const bool bOld = dc.IsStrikeOut();
    for (const HistoryPiece& piece : pieces) {
        const CString text = Text(piece.text);
        dc.SetStrikeOut(piece.bStruck);
        dc.TextOut(x, y, text);
        x += dc.GetTextExtent(text);
    }
    dc.SetStrikeOut(bOld);
}

void DrawHistoryScreen(CDC& dc, const HistoryLayout& layout) {
    dc.SetMapMode(MM_TEXT);
    const CRect clip = dc.GetClipBox();
    if (clip.bottom <= clip.top)
        return;
    // Line k (0 the headings) covers y = 18k to 18k + 17.
    const int first = std::max(0, clip.top / rowPitch);
    const int last = std::min(static_cast<int>(layout.lines.size()), (clip.bottom - 1) / rowPitch);
    if (first == 0)
        DrawHeadings(dc, 0);
    for (int k = std::max(1, first); k <= last; ++k)
        DrawPieces(dc, 0, k * rowPitch, layout.lines[static_cast<std::size_t>(k - 1)]);
}

int CountHistoryPages(const CTresslinDoc& doc, const HistoryLayout& layout, int nPageHeight) {
    const int perPage = LinesPerPage(doc, nPageHeight);
    const int lines = static_cast<int>(layout.lines.size());
    return std::max(1, (lines + perPage - 1) / perPage);
}

void PrintHistoryPage(CDC& dc, const CTresslinDoc& doc, const HistoryLayout& layout, int nPage,
                      int nPageHeight) {
    dc.SetMapMode(MM_LOENGLISH);
    dc.TextOut(titleX, 0, "HISTORY");
    DrawHeadings(dc, headingY);
    dc.MoveTo(0, ruleY);
    dc.LineTo(ruleRight, ruleY);
    const int perPage = LinesPerPage(doc, nPageHeight);
    const std::size_t nFirst = static_cast<std::size_t>(std::max(0, nPage - 1) * perPage);
    int y = firstLineY;
    for (std::size_t k = nFirst; k < layout.lines.size() && k < nFirst + perPage; ++k) {
        DrawPieces(dc, 0, y, layout.lines[k]);
        y -= rowPitch;
    }
    DrawHistoryFooter(dc, HistoryFooterText(doc));
}
