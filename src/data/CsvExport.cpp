#include "data/CsvExport.h"

#include "data/RecordTraits.h"
#include "platform/core/Archive.h"
#include "platform/core/Document.h"
#include "platform/core/File.h"

namespace {

// The save step of a log, writing these bytes instead of a log: the same atomic file, the same
// file layer and the same messages.
class CCsvFile : public CDocument {
    DECLARE_DYNCREATE(CCsvFile)
public:
    void Serialize(CArchive& ar) override {
        ar.Flush();
        ar.GetFile()->Write(m_bytes.constData(), static_cast<std::size_t>(m_bytes.size()));
    }

    QByteArray m_bytes;
};

IMPLEMENT_DYNCREATE(CCsvFile)

} // namespace

template <class Record> QByteArray ListCsv(const CTresslinDoc& doc) {
    CCsvRows csv;
    csv.Header(RecordTraits<Record>::csvHeader);
    for (const Record& record : Records<Record>(doc)) {
        RecordTraits<Record>::CsvRow(csv, record);
        csv.EndRow();
    }
    return csv.Bytes();
}

template QByteArray ListCsv<CTrip>(const CTresslinDoc& doc);
template QByteArray ListCsv<CExpense>(const CTresslinDoc& doc);
template QByteArray ListCsv<CMaintenance>(const CTresslinDoc& doc);

bool SaveCsvFile(const QString& path, const QByteArray& bytes) {
    CCsvFile file;
    file.m_bytes = bytes;
    return file.OnSaveDocument(path);
}
