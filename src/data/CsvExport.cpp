#include "data/CsvExport.h"

#include "data/DateText.h"
#include "data/Expense.h"
#include "data/Maintenance.h"
#include "data/TresslinDoc.h"
#include "data/Trip.h"
#include "platform/core/Archive.h"
#include "platform/core/Document.h"
#include "platform/core/File.h"
#include "platform/core/Windows1252.h"

#include <cstdint>
#include <cstdio>

namespace {

// One CSV file being written: fields are added to the current row, EndRow closes it.
class CsvRows {
public:
    // The byte-order mark: spreadsheets that guess a file's encoding then read UTF-8.
    CsvRows() : m_bytes("\xEF\xBB\xBF") {}

    void Field(const QByteArray& text) {
        if (!m_bRowStart)
            m_bytes += ',';
        m_bRowStart = false;
        if (!text.contains(',') && !text.contains('"') && !text.contains('\r') &&
            !text.contains('\n')) {
            m_bytes += text;
            return;
        }
        m_bytes += '"';
        for (char c : text) {
            if (c == '"')
                m_bytes += '"';
            m_bytes += c;
        }
        m_bytes += '"';
    }
    // A text a spreadsheet would take for a formula (or trim to one) gets a leading apostrophe,
    // which makes it show as the text it is.
    void Text(const CString& text) {
        QByteArray field = DecodeWindows1252(text).toUtf8();
        if (!field.isEmpty() && QByteArray("=+-@\t\r").contains(field[0]))
            field.prepend('\'');
        Field(field);
    }
    void Number(std::int32_t n) { Field(QByteArray::number(n)); }
    void Amount(float f) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(f));
        Field(buf);
    }
    void Date(const CString& text) {
        const std::optional<CalendarDate> date = ReadCalendarDate(text);
        if (!date) {
            Text(text);
            return;
        }
        char buf[16];
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", date->nYear, date->nMonth, date->nDay);
        Field(buf);
    }
    void EndRow() {
        m_bytes += "\r\n";
        m_bRowStart = true;
    }
    void Header(std::initializer_list<const char*> names) {
        for (const char* name : names)
            Field(name);
        EndRow();
    }
    const QByteArray& Bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
    bool m_bRowStart = true;
};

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

QByteArray TripsCsv(const CTresslinDoc& doc) {
    CsvRows csv;
    csv.Header({"Date", "Memo", "Starting", "Ending", "Total", "Complete"});
    for (POSITION pos = doc.m_tripList.GetHeadPosition(); pos;) {
        const auto& trip = static_cast<const CTrip&>(*doc.m_tripList.GetNext(pos));
        csv.Date(trip.m_strDate);
        csv.Text(trip.m_strMemo);
        csv.Number(trip.m_lStartMileage);
        csv.Number(trip.m_lEndMileage);
        csv.Number(trip.m_lTotalMileage);
        csv.Field(trip.m_bComplete ? "Yes" : "No");
        csv.EndRow();
    }
    return csv.Bytes();
}

QByteArray ExpensesCsv(const CTresslinDoc& doc) {
    CsvRows csv;
    csv.Header({"Date", "Category", "Amount", "Notes"});
    for (POSITION pos = doc.m_expenseList.GetHeadPosition(); pos;) {
        const auto& expense = static_cast<const CExpense&>(*doc.m_expenseList.GetNext(pos));
        csv.Date(expense.m_strDate);
        csv.Text(expense.m_strCategory);
        csv.Amount(expense.m_fAmount);
        csv.Text(expense.m_strNotes);
        csv.EndRow();
    }
    return csv.Bytes();
}

QByteArray MaintenanceCsv(const CTresslinDoc& doc) {
    CsvRows csv;
    csv.Header({"Date", "Odometer", "Description"});
    for (POSITION pos = doc.m_maintList.GetHeadPosition(); pos;) {
        const auto& entry = static_cast<const CMaintenance&>(*doc.m_maintList.GetNext(pos));
        csv.Date(entry.m_strDate);
        csv.Number(entry.m_lMileage);
        csv.Text(entry.m_strDescription);
        csv.EndRow();
    }
    return csv.Bytes();
}

bool SaveCsvFile(const QString& path, const QByteArray& bytes) {
    CCsvFile file;
    file.m_bytes = bytes;
    return file.OnSaveDocument(path);
}
