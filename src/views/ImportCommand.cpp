/*
 * Takes a CSV file into one of a log's lists in stages: read the bytes, parse them into entries
 * and refusals, show the outcome in the preview, and add the entries after OK. A stage that fails
 * or is cancelled returns false before the log is marked modified.
 */
#include "views/ImportCommand.h"

#include "data/CsvImport.h"
#include "data/ImportEntries.h"
#include "data/RecordTraits.h"
#include "data/TresslinDoc.h"
#include "platform/core/MessageBox.h"
#include "platform/core/StringTable.h"
#include "views/ImportPreviewDlg.h"

#include <QFile>

#include <new>

using namespace Qt::Literals::StringLiterals;

namespace {

template <class Record> QString CountText(std::size_t n) {
    if (n == 0)
        return u"No row of the file can be added."_s;
    return u"%1 %2 will be added."_s.arg(n).arg(
        QLatin1StringView(n == 1 ? RecordTraits<Record>::one : RecordTraits<Record>::many));
}

} // namespace

template <class Record>
bool ImportCsvFile(CTresslinDoc& doc, const QString& path, QWidget* pParent) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        AfxMessageBox(LoadResourceString(IDP_CSV_UNREADABLE).arg(path, file.errorString()));
        return false;
    }
    const CCsvImport<Record> import = RecordTraits<Record>::ReadCsv(file.readAll());
    // An error here rejects the whole file; rows rejected one by one are in `refused` and do not
    // stop the others.
    if (!import.strError.isEmpty()) {
        AfxMessageBox(path + u'\n' + import.strError);
        return false;
    }
    QStringList refused;
    for (const CCsvRefusal& refusal : import.refused)
        refused << u"Line %1: %2"_s.arg(refusal.nLine).arg(refusal.strWhy);
    CImportPreviewDlg dlg(CountText<Record>(import.entries.size()), !import.entries.empty(),
                          refused, pParent);
    // The second test keeps an import of nothing from marking the log modified.
    if (dlg.DoModal() != IDOK || import.entries.empty())
        return false;
    try {
        if (!AddEntries(doc, import.entries)) {
            AfxMessageBox(doc.FullLogMessage());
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
