// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/PageFooter.h"

#include "data/History.h"
#include "platform/core/DC.h"
#include "platform/core/Windows1252.h"

namespace {

// A line of the paper font and the gap above it.
constexpr int footerRoom = 24;
constexpr int footerLine = 16;

} // namespace

QString HistoryFooterText(const QStringList& shortHashes) {
    QStringList hashes;
    for (const QString& hash : shortHashes)
        if (!hash.isEmpty())
            hashes << hash;
    return hashes.isEmpty() ? QString() : QStringLiteral("History ") + hashes.join(u", ");
}

QString HistoryFooterText(const CTresslinDoc& doc) {
    return HistoryFooterText(QStringList{HistoryShortHash(doc)});
}

int HistoryFooterRoom(const QString& footer) {
    return footer.isEmpty() ? 0 : footerRoom;
}

void DrawHistoryFooter(CDC& dc, const QString& footer) {
    if (footer.isEmpty() || !dc.IsPrinting())
        return;
    const int nOldMode = dc.SetMapMode(MM_LOENGLISH);
    const bool bOldStrike = dc.SetStrikeOut(false);
    CString text;
    EncodeWindows1252(footer, text);
    dc.TextOut(0, dc.GetClipBox().bottom + footerLine, text);
    dc.SetStrikeOut(bOldStrike);
    dc.SetMapMode(nOldMode);
}
