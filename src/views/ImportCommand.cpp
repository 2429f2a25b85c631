#include "views/ImportCommand.h"

#include "data/CsvImport.h"
#include "data/ImportEntries.h"
#include "data/TresslinDoc.h"
#include "platform/core/MessageBox.h"
#include "views/ImportPreviewDlg.h"

#include <QFile>

#include <new>

using namespace Qt::Literals::StringLiterals;

namespace {

QString CountText(ListKind kind, std::size_t n) {
    if (n == 0)
        return u"No row of the file can be added."_s;
    const QString one[] = {u"trip"_s, u"expense"_s, u"maintenance entry"_s};
    const QString many[] = {u"trips"_s, u"expenses"_s, u"maintenance entries"_s};
    const auto i = static_cast<std::size_t>(kind);
    return u"%1 %2 will be added."_s.arg(n).arg(n == 1 ? one[i] : many[i]);
}

template <class Record>
bool Import(ListKind kind, CTresslinDoc& doc, const QString& path, const QByteArray& bytes,
            CCsvImport<Record> (*read)(const QByteArray&), QWidget* pParent) {
    const CCsvImport<Record> import = read(bytes);
    if (!import.strError.isEmpty()) {
        AfxMessageBox(path + u'\n' + import.strError);
        return false;
    }
    QStringList refused;
    for (const CCsvRefusal& refusal : import.refused)
        refused << u"Line %1: %2"_s.arg(refusal.nLine).arg(refusal.strWhy);
    CImportPreviewDlg dlg(CountText(kind, import.entries.size()), !import.entries.empty(), refused,
                          pParent);
    if (dlg.DoModal() != IDOK || import.entries.empty())
        return false;
    try {
        if (!AddEntries(doc, import.entries)) {
            AfxMessageBox(doc.FullLogMessage());
            return false;
        }
    } catch (const std::bad_alloc&) {
        AfxMessageBox(u"Command failed."_s);
        return false;
    }
    doc.SetModifiedFlag();
    return true;
}

} // namespace

bool ImportCsvFile(ListKind kind, CTresslinDoc& doc, const QString& path, QWidget* pParent) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        AfxMessageBox(u"%1\nThe file cannot be read: %2."_s.arg(path, file.errorString()));
        return false;
    }
    const QByteArray bytes = file.readAll();
    switch (kind) {
    case ListKind::trips:
        return Import(kind, doc, path, bytes, ReadTripsCsv, pParent);
    case ListKind::expenses:
        return Import(kind, doc, path, bytes, ReadExpensesCsv, pParent);
    case ListKind::maintenance:
        return Import(kind, doc, path, bytes, ReadMaintenanceCsv, pParent);
    }
    return false;
}
