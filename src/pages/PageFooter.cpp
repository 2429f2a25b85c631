// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/PageFooter.h"

#include "data/History.h"
#include "data/TresslinDoc.h"
#include "platform/core/DC.h"
#include "platform/core/Windows1252.h"

#include <QStringList>

namespace {

// The room the line takes at the foot, and its top above the printable area's foot: a line of
// the paper font.
constexpr int footerRoom = 18;
constexpr int footerLine = 16;

} // namespace

QString HistoryFooterText(const std::vector<std::pair<QString, QString>>& logs) {
    QStringList hashes;
    for (const auto& [title, hash] : logs)
        if (!hash.isEmpty())
            hashes << (logs.size() > 1 ? title + u' ' + hash : hash);
    return hashes.isEmpty() ? QString() : QStringLiteral("History ") + hashes.join(u", ");
}

QString HistoryFooterText(const CTresslinDoc& doc) {
    return HistoryFooterText({{doc.GetTitle(), HistoryShortHash(doc)}});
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
