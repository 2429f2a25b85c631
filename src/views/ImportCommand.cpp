// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/ImportCommand.h"

#include "data/ChangeScope.h"
#include "data/ClosedPeriod.h"
#include "data/CsvImport.h"
#include "data/ImportEntries.h"
#include "data/RecordTraits.h"
#include "data/TresslinDoc.h"
#include "platform/core/MessageBox.h"
#include "platform/core/StringTable.h"
#include "views/ImportPreviewDlg.h"

#include <algorithm>
#include <new>

namespace {

// How many entries the preview shows as they will be stored.
constexpr qsizetype previewRows = 5;

// One reading of the file, with what it adds to the log.
template <class Record> struct Reading {
    CCsvImport<Record> import;
    // Rows dated in the closed period are left out first, whatever else is chosen.
    std::size_t nClosed = 0;
    QString strClosed;
    std::vector<bool> known;
    std::size_t nKnown = 0;

    Reading(const CTresslinDoc& doc, const QByteArray& bytes, std::optional<CsvDateOrder> order)
        : import(RecordTraits<Record>::ReadCsv(bytes, order)), nClosed(LeaveOutClosed(doc, import)),
          strClosed(nClosed ? ClosedRowsMessage(doc, nClosed) : QString()),
          known(FindKnown(doc, import.entries)),
          nKnown(static_cast<std::size_t>(std::count(known.begin(), known.end(), true))) {}

    std::size_t Adding(bool bAgain) const { return import.nEntries - (bAgain ? 0 : nKnown); }

    CImportPreview Preview(bool bAgain) const {
        CImportPreview preview;
        const std::size_t n = Adding(bAgain);
        preview.bAnyToAdd = n > 0;
        preview.strCount = n == 0
                               ? LoadResourceString(IDS_IMPORT_NONE)
                               : LoadResourceString(IDS_IMPORT_COUNT)
                                     .arg(n)
                                     .arg(QLatin1StringView(n == 1 ? RecordTraits<Record>::one
                                                                   : RecordTraits<Record>::many));
        if (nKnown == 1)
            preview.strKnown =
                LoadResourceString(bAgain ? IDS_IMPORT_KNOWN_AGAIN_ONE : IDS_IMPORT_KNOWN_ONE);
        else if (nKnown > 1)
            preview.strKnown =
                LoadResourceString(bAgain ? IDS_IMPORT_KNOWN_AGAIN : IDS_IMPORT_KNOWN).arg(nKnown);
        if (import.bDateOrderTaken)
            preview.strDateOrder = DateOrderTakenText(import.dateOrder);
        for (std::size_t i = 0; i < import.entries.size() && preview.firstRows.size() < previewRows;
             ++i) {
            if (bAgain || !known[i])
                preview.firstRows << RecordTraits<Record>::PreviewText(import.entries[i]);
        }
        if (nClosed)
            preview.refused << strClosed;
        for (const CCsvRefusal& refusal : import.refused)
            preview.refused
                << LoadResourceString(IDS_IMPORT_LINE).arg(refusal.nLine).arg(refusal.strWhy);
        if (import.nRefused > import.refused.size())
            preview.refused << LoadResourceString(IDS_IMPORT_MORE_REFUSED)
                                   .arg(import.nRefused - import.refused.size());
        return preview;
    }
};

} // namespace

template <class Record>
bool ImportCsvFile(CTresslinDoc& doc, const QString& path, QWidget* pParent) {
    QString error;
    const std::optional<QByteArray> bytes = ReadCsvFile(path, error);
    if (!bytes) {
        AfxMessageBox(error);
        return false;
    }
    auto reading = std::make_unique<Reading<Record>>(doc, *bytes, std::nullopt);
    if (!reading->import.strError.isEmpty()) {
        AfxMessageBox(path + u'\n' + reading->import.strError);
        return false;
    }
    // The file is read again only when the user switches the order of its dates.
    CImportPreviewDlg dlg(
        [&](CsvDateOrder order, bool bAgain) {
            if (order != reading->import.dateOrder)
                reading = std::make_unique<Reading<Record>>(doc, *bytes, order);
            return reading->Preview(bAgain);
        },
        reading->import.dateOrder, pParent);
    if (dlg.DoModal() != IDOK || reading->Adding(dlg.Again()) == 0)
        return false;
    const CChangeScope scope(doc, IDS_CHANGE_IMPORT);
    try {
        const std::vector<Record> entries =
            dlg.Again() ? reading->import.entries
                        : LeaveOutKnown(reading->import.entries, reading->known);
        if (!AddEntries(doc, entries)) {
            AfxMessageBox(NoRoomMessage<Record>(doc, reading->Adding(dlg.Again())));
            return false;
        }
    } catch (const std::bad_alloc&) {
        AfxMessageBox(LoadResourceString(IDP_COMMAND_FAILURE));
        return false;
    }
    doc.SetModifiedFlag();
    return true;
}

// The template's body is in this source file, so a record type imported from elsewhere needs its
// instantiation here to link.
template bool ImportCsvFile<CTrip>(CTresslinDoc& doc, const QString& path, QWidget* pParent);
template bool ImportCsvFile<CExpense>(CTresslinDoc& doc, const QString& path, QWidget* pParent);
template bool ImportCsvFile<CMaintenance>(CTresslinDoc& doc, const QString& path, QWidget* pParent);
