// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/LogSummary.h"

#include "data/DateText.h"
#include "data/RecordTraits.h"
#include "data/TresslinDoc.h"
#include "platform/core/Archive.h"
#include "platform/core/MemFile.h"
#include "platform/core/StringTable.h"
#include "platform/core/Windows1252.h"

#include <optional>

QString LogSummary(const QByteArray& bytes) {
    CTresslinDoc doc;
    try {
        CMemFile file(bytes);
        CArchive ar(&file, CArchive::load);
        doc.Serialize(ar);
        ar.Close();
    } catch (...) {
        return LoadResourceString(IDS_BACKUP_UNREADABLE);
    }
    std::optional<OrderedDate> latest;
    const YearWindow years = TwoDigitYears();
    ForEachRecordKind([&]<class Record>() {
        for (const Record& record : Records<Record>(doc)) {
            OrderedDate date(RecordTraits<Record>::Date(record), years);
            if (!latest || CompareDates(date, *latest) > 0)
                latest = std::move(date);
        }
    });
    const int count = doc.GetEntryCount();
    const QString latestText = latest ? DecodeWindows1252(latest->text) : QString();
    const QString entries = count == 0 ? LoadResourceString(IDS_BACKUP_NO_ENTRIES)
                            : count == 1
                                ? LoadResourceString(IDS_BACKUP_ONE_ENTRY).arg(latestText)
                                : LoadResourceString(IDS_BACKUP_ENTRIES).arg(count).arg(latestText);
    return doc.m_bDamaged ? LoadResourceString(IDS_BACKUP_DAMAGED_PART).arg(entries) : entries;
}
