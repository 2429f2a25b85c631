// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/CsvImport.h"

#include "data/DateText.h"
#include "data/RecordFields.h"
#include "platform/core/Archive.h"
#include "platform/core/Document.h"
#include "platform/core/Exceptions.h"
#include "platform/core/File.h"
#include "platform/core/FileLayer.h"
#include "platform/core/StringTable.h"
#include "platform/core/Windows1252.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The highest odometer reading a row may give.
constexpr std::int64_t maxReading = 2'000'000'000;

// One record of the file: its fields and the line it starts on.
struct CsvRecord {
    int nLine = 0;
    QStringList fields;
};

// UTF-8 when the bytes are UTF-8 (a byte-order mark is dropped), else Windows-1252.
QString DecodeCsv(const QByteArray& bytes) {
    QByteArrayView body(bytes);
    if (body.startsWith("\xEF\xBB\xBF"))
        body = body.sliced(3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(body);
    if (!utf8.hasError())
        return text;
    return DecodeWindows1252(CString(body.data(), static_cast<std::size_t>(body.size())));
}

// The separator the header row uses: the one of comma and semicolon it holds more of, outside
// quotes.
QChar FindSeparator(const QString& text) {
    int nCommas = 0;
    int nSemicolons = 0;
    bool bQuoted = false;
    for (const QChar c : text) {
        if (c == u'"')
            bQuoted = !bQuoted;
        else if (!bQuoted && (c == u'\n' || c == u'\r'))
            break;
        else if (!bQuoted && c == u',')
            ++nCommas;
        else if (!bQuoted && c == u';')
            ++nSemicolons;
    }
    return nSemicolons > nCommas ? u';' : u',';
}

// The records of RFC 4180 text, one at a time; a line break inside quotes belongs to its field.
// Rows with no text at all are left out. Only the record being read is held, so a file is read
// in little more memory than its text.
class CsvCursor {
public:
    CsvCursor(const QString& text, QChar separator) : m_text(text), m_separator(separator) {}

    // The next record into `record`; false at the end of the text.
    bool Next(CsvRecord& record) {
        while (m_i < m_text.size()) {
            record.fields.clear();
            record.nLine = m_nLine;
            if (ReadRecord(record))
                return true;
        }
        return false;
    }

private:
    // One record from m_i; false when it holds no text.
    bool ReadRecord(CsvRecord& record) {
        QString field;
        bool bQuoted = false;
        bool bAnyText = false;
        for (; m_i < m_text.size(); ++m_i) {
            const QChar c = m_text[m_i];
            const bool bLineEnd =
                c == u'\n' ||
                (c == u'\r' && (m_i + 1 == m_text.size() || m_text[m_i + 1] != u'\n'));
            if (bLineEnd)
                ++m_nLine;
            if (bQuoted) {
                if (c == u'"' && m_i + 1 < m_text.size() && m_text[m_i + 1] == u'"') {
                    field += u'"';
                    ++m_i;
                } else if (c == u'"') {
                    bQuoted = false;
                } else {
                    field += c;
                }
            } else if (c == u'"') {
                bQuoted = true;
                bAnyText = true;
            } else if (c == m_separator) {
                bAnyText = bAnyText || !field.isEmpty();
                record.fields.push_back(std::move(field));
                field = QString();
            } else if (bLineEnd) {
                ++m_i;
                break;
            } else if (c != u'\r') {
                field += c;
            }
        }
        bAnyText = bAnyText || !field.isEmpty();
        record.fields.push_back(std::move(field));
        return bAnyText;
    }

    const QString& m_text;
    QChar m_separator;
    qsizetype m_i = 0;
    int m_nLine = 1;
};

// A header as compared: letter case and blanks ignored.
QString HeaderKey(const QString& name) {
    QString key;
    for (const QChar c : name) {
        if (!c.isSpace())
            key += c.toLower();
    }
    return key;
}

// The characters that make a spreadsheet read a text as a formula.
constexpr QStringView formulaStarts = u"=+-@\t\r";

// A field's text as it was meant: the apostrophe an export put before a text a spreadsheet would
// read as a formula is dropped. The export adds one before such a text however many apostrophes
// the text itself starts with, so one typed by the user stays.
QString FieldText(const QString& field) {
    qsizetype n = 0;
    while (n < field.size() && field[n] == u'\'')
        ++n;
    if (n > 0 && n < field.size() && formulaStarts.contains(field[n]))
        return field.mid(1);
    return field;
}

// The columns of the header row that the names stand for (-1 where none), by the first name
// found among each set of aliases.
class Columns {
public:
    explicit Columns(const QStringList& header) {
        for (const QString& name : header)
            m_keys.push_back(HeaderKey(FieldText(name)));
    }

    int Find(const CsvNames& aliases) const {
        for (const char16_t* alias : aliases) {
            if (!alias)
                break;
            const auto at = std::find(m_keys.begin(), m_keys.end(), QStringView(alias));
            if (at != m_keys.end())
                return static_cast<int>(at - m_keys.begin());
        }
        return -1;
    }

private:
    std::vector<QString> m_keys;
};

// One row of the file, read by column number; a column past its end reads as empty.
class CsvRow {
public:
    explicit CsvRow(const CsvRecord& record) : m_record(record) {}
    QString operator()(int nColumn) const {
        return nColumn >= 0 && nColumn < m_record.fields.size()
                   ? FieldText(m_record.fields[nColumn]).trimmed()
                   : QString();
    }
    QString Raw(int nColumn) const {
        return nColumn >= 0 && nColumn < m_record.fields.size() ? m_record.fields[nColumn]
                                                                : QString();
    }
    int Line() const { return m_record.nLine; }

private:
    const CsvRecord& m_record;
};

// ---- Dates

// A date cell split into its numbers: yyyy-mm-dd, or two numbers and a year.
struct DateParts {
    int nFirst = 0;
    int nSecond = 0;
    int nYear = 0;
    bool bIso = false; // yyyy-mm-dd: the order is known
    bool bTwoDigitYear = false;
    bool bDots = false;
};

std::optional<DateParts> SplitDate(const QString& text) {
    static const QRegularExpression iso(uR"(^([0-9]{4})-([0-9]{1,2})-([0-9]{1,2})$)"_s);
    static const QRegularExpression numbers(
        uR"(^([0-9]{1,2})([/.-])([0-9]{1,2})\2([0-9]{4}|[0-9]{2})$)"_s);
    if (const auto m = iso.match(text); m.hasMatch())
        return DateParts{m.captured(2).toInt(),
                         m.captured(3).toInt(),
                         m.captured(1).toInt(),
                         true,
                         false,
                         false};
    if (const auto m = numbers.match(text); m.hasMatch())
        return DateParts{m.captured(1).toInt(),    m.captured(3).toInt(),
                         m.captured(4).toInt(),    false,
                         m.capturedLength(4) == 2, m.captured(2) == u"."};
    return std::nullopt;
}

// What the file's dates say of their order: the first line that shows each.
struct DateEvidence {
    int nDayFirstLine = 0;
    QString dayFirst;
    int nMonthFirstLine = 0;
    QString monthFirst;
    bool bAnyInNumbers = false; // a date that needs the order
    bool bAnyDots = false;

    void Add(const QString& text, int nLine) {
        const std::optional<DateParts> parts = SplitDate(text);
        if (!parts || parts->bIso)
            return;
        bAnyInNumbers = true;
        bAnyDots = bAnyDots || parts->bDots;
        if (parts->nFirst > 12 && parts->nSecond <= 12 && nDayFirstLine == 0) {
            nDayFirstLine = nLine;
            dayFirst = text;
        }
        if (parts->nSecond > 12 && parts->nFirst <= 12 && nMonthFirstLine == 0) {
            nMonthFirstLine = nLine;
            monthFirst = text;
        }
    }
};

// ---- Numbers

// How the file writes its numbers.
struct NumberMarks {
    QChar decimal = u'.';
    QChar group = u',';
};

// A number cell without its blanks and, for an amount, its currency sign; the sign of a
// negative number stays in front.
QString BareNumber(const QString& cell, bool bAmount) {
    static const QRegularExpression currency(uR"(^(-?)\s*[$€£¥]\s*(.*)$|^(.*?)\s*[$€£¥]$)"_s);
    QString text = cell;
    if (bAmount) {
        if (const auto m = currency.match(text); m.hasMatch())
            text = m.hasCaptured(3) ? m.captured(3) : m.captured(1) + m.captured(2);
    }
    return text.trimmed();
}

// What a number cell says of the decimal mark: +1 a comma, -1 a point, 0 nothing.
int DecimalHint(const QString& bare) {
    const qsizetype nCommas = bare.count(u',');
    const qsizetype nPoints = bare.count(u'.');
    if (nCommas > 0 && nPoints > 0)
        return bare.lastIndexOf(u',') > bare.lastIndexOf(u'.') ? 1 : -1;
    if (nCommas + nPoints == 0)
        return 0;
    if (nCommas > 1)
        return -1;
    if (nPoints > 1)
        return 1;
    // One mark: followed by three digits it may group them; by any other number it is the
    // decimal mark.
    const qsizetype nAfter = bare.size() - 1 - bare.lastIndexOf(nCommas ? u',' : u'.');
    if (nAfter == 3)
        return 0;
    return nCommas ? 1 : -1;
}

// The number a cell gives with the file's marks: its sign, its whole digits and its decimals.
struct NumberText {
    bool bNegative = false;
    QString whole;
    QString decimals;
};

std::optional<NumberText> SplitNumber(const QString& bare, const NumberMarks& marks) {
    static const QRegularExpression pointForm(
        uR"(^([-+]?)([0-9]{1,3}(?:,[0-9]{3})+|[0-9]+)(?:\.([0-9]+))?$)"_s);
    static const QRegularExpression commaForm(
        uR"(^([-+]?)([0-9]{1,3}(?:\.[0-9]{3})+|[0-9]+)(?:,([0-9]+))?$)"_s);
    const auto m = (marks.decimal == u',' ? commaForm : pointForm).match(bare);
    if (!m.hasMatch())
        return std::nullopt;
    return NumberText{m.captured(1) == u"-", m.captured(2).remove(marks.group), m.captured(3)};
}

// A whole number: its decimals, if any, are zeros.
std::optional<std::int64_t> ReadWhole(const QString& cell, const NumberMarks& marks) {
    const std::optional<NumberText> number = SplitNumber(BareNumber(cell, false), marks);
    if (!number || number->decimals.count(u'0') != number->decimals.size())
        return std::nullopt;
    QString whole = number->whole;
    while (whole.size() > 1 && whole.startsWith(u'0'))
        whole.remove(0, 1);
    // Beyond 18 digits a number passes every limit; it is kept past them.
    if (whole.size() > 18)
        return number->bNegative ? INT64_MIN : INT64_MAX;
    const std::int64_t value = whole.toLongLong();
    return number->bNegative ? -value : value;
}

// ---- Messages

QString Why(unsigned nID) {
    return LoadResourceString(nID);
}

// ---- Reading the file

// The file's decisions, once made: how its numbers and its dates are written.
struct FileReading {
    NumberMarks marks;
    CsvDateOrder order = CsvDateOrder::monthFirst;
    YearWindow years;
};

// The entry's date as a log stores it, or nothing with why.
std::optional<CString> ReadEntryDate(const QString& cell, const FileReading& reading,
                                     QString& why) {
    if (cell.isEmpty()) {
        why = Why(IDS_CSV_NO_DATE);
        return std::nullopt;
    }
    const std::optional<DateParts> parts = SplitDate(cell);
    if (!parts) {
        why = Why(IDS_CSV_DATE_FORM).arg(cell);
        return std::nullopt;
    }
    const bool bDayFirst = !parts->bIso && reading.order == CsvDateOrder::dayFirst;
    const int nMonth = bDayFirst ? parts->nSecond : parts->nFirst;
    const int nDay = bDayFirst ? parts->nFirst : parts->nSecond;
    if (!parts->bTwoDigitYear &&
        (parts->nYear < reading.years.nFirst || parts->nYear > reading.years.nLast)) {
        why =
            Why(IDS_CSV_YEAR_OUTSIDE).arg(cell).arg(reading.years.nFirst).arg(reading.years.nLast);
        return std::nullopt;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d/%02d", nMonth % 100, nDay % 100,
                  parts->nYear % 100);
    CString date(text);
    if (nMonth > 99 || nDay > 99 || !ReadCalendarDate(date)) {
        why = Why(IDS_CSV_NO_SUCH_DAY).arg(cell);
        return std::nullopt;
    }
    return date;
}

// An odometer reading of the row, from 0 to maxReading.
std::optional<std::int32_t> ReadReading(const QString& cell, const char16_t* name,
                                        const FileReading& reading, QString& why) {
    const std::optional<std::int64_t> value = ReadWhole(cell, reading.marks);
    if (!value) {
        why = Why(IDS_CSV_NOT_WHOLE).arg(QStringView(name), cell);
        return std::nullopt;
    }
    if (*value < 0 || *value > maxReading) {
        why = Why(IDS_CSV_READING_RANGE).arg(QStringView(name), cell);
        return std::nullopt;
    }
    return static_cast<std::int32_t>(*value);
}

// A cell's amount, as the float nearest to the decimal number it writes.
std::optional<float> ReadCellAmount(const QString& cell, const FileReading& reading, QString& why) {
    const std::optional<NumberText> number = SplitNumber(BareNumber(cell, true), reading.marks);
    if (!number) {
        why = Why(reading.marks.decimal == u',' ? IDS_CSV_AMOUNT_COMMA : IDS_CSV_AMOUNT_POINT)
                  .arg(cell);
        return std::nullopt;
    }
    QByteArray text = (number->bNegative ? "-" : "") + number->whole.toLatin1();
    if (!number->decimals.isEmpty())
        text += '.' + number->decimals.toLatin1();
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        why = Why(IDS_CSV_AMOUNT_RANGE).arg(cell);
        return std::nullopt;
    }
    return value;
}

// A text field of an entry; false (with why) when a log cannot hold it.
bool ReadText(const QString& field, const char16_t* name, CString& out, QString& why) {
    if (!EncodeWindows1252(field, out)) {
        why = Why(IDS_CSV_CHARACTER).arg(QStringView(name));
        return false;
    }
    if (static_cast<std::size_t>(out.GetLength()) > CArchive::maxStringLength) {
        why = Why(IDS_CSV_TEXT_TOO_LONG)
                  .arg(QStringView(name))
                  .arg(out.GetLength())
                  .arg(CArchive::maxStringLength);
        return false;
    }
    return true;
}

// ---- The fields of a kind

template <class Record>
constexpr std::size_t fieldCount =
    std::tuple_size_v<std::remove_const_t<decltype(RecordFields<Record>::fields)>>;

// Calls `f(field, i)` for each field of the kind and its place among them.
template <class Record, class F> void ForEachFieldAt(F&& f) {
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (f(std::get<I>(RecordFields<Record>::fields), I), ...);
    }
    (std::make_index_sequence<fieldCount<Record>>());
}

// The same for the fields of the export's columns, in their order: the order a row is read in.
template <class Record, class F> void ForEachCsvFieldAt(F&& f) {
    for (int nColumn = 0; nColumn < CsvColumnCount<Record>(); ++nColumn) {
        ForEachFieldAt<Record>([&](const auto& field, std::size_t i) {
            if (field.csv.nColumn == nColumn)
                f(field, i);
        });
    }
}

// The file's column of each field of a kind (-1 where there is none), and its date's.
template <class Record> struct Binding {
    std::array<int, fieldCount<Record>> columns{};
    int nDate = -1;
};

// The columns of the header the fields are read from; `error` names the first needed one missing.
template <class Record> Binding<Record> Bind(const Columns& columns, QString& error) {
    Binding<Record> binding;
    ForEachFieldAt<Record>([&](const auto& field, std::size_t i) {
        binding.columns[i] = field.csv.use == CsvUse::exported ? -1 : columns.Find(field.csv.names);
        if (field.form == FieldForm::date)
            binding.nDate = binding.columns[i];
    });
    ForEachCsvFieldAt<Record>([&](const auto& field, std::size_t i) {
        if (error.isEmpty() && field.csv.use == CsvUse::needed && binding.columns[i] < 0)
            error = LoadResourceString(IDP_CSV_NO_COLUMN).arg(QStringView(field.csv.word));
    });
    return binding;
}

// A cell of a date, a choice, a reading or an amount; false (with why) when it holds none.
template <class Field>
bool ReadCell(const Field& field, const QString& cell, const FileReading& reading, CString& out,
              QString& why) {
    if (field.form == FieldForm::date) {
        const std::optional<CString> date = ReadEntryDate(cell, reading, why);
        if (date)
            out = *date;
        return date.has_value();
    }
    // A choice is stored as the list writes it, whatever letter case the file gives.
    for (const char* known : field.choices.texts) {
        if (cell.compare(QLatin1StringView(known), Qt::CaseInsensitive) == 0) {
            out = known;
            return true;
        }
    }
    why = Why(field.choices.nNotOneId).arg(cell);
    return false;
}
template <class Field>
bool ReadCell(const Field& field, const QString& cell, const FileReading& reading,
              std::int32_t& out, QString& why) {
    const std::optional<std::int32_t> value = ReadReading(cell, field.csv.word, reading, why);
    if (value)
        out = *value;
    return value.has_value();
}
template <class Field>
bool ReadCell(const Field&, const QString& cell, const FileReading&, TripKind& out, QString& why) {
    // An empty cell is a business trip.
    const QString text = cell.trimmed();
    const std::optional<TripKind> kind =
        text.isEmpty() ? std::optional(TripKind::business) : TripKindFromKey(text);
    if (kind)
        out = *kind;
    else
        why = Why(IDS_CSV_KIND).arg(cell);
    return kind.has_value();
}
template <class Field>
bool ReadCell(const Field&, const QString& cell, const FileReading& reading, float& out,
              QString& why) {
    const std::optional<float> value = ReadCellAmount(cell, reading, why);
    if (value)
        out = *value;
    return value.has_value();
}

// What a row must agree on beyond its cells, once its values are read; `checked` is the cell of
// its field that the others make.
template <class Record> bool SettleRow(Record&, const QString&, const FileReading&, QString&) {
    return true;
}
// A trip ends at or above its start, and its total is the miles between them, which a distance
// the file gives must agree with; only an ending of 0 leaves it open.
bool SettleRow(CTrip& trip, const QString& checked, const FileReading& reading, QString& why) {
    if (trip.m_lEndMileage < trip.m_lStartMileage) {
        why = Why(IDS_CSV_ENDING_BELOW).arg(trip.m_lEndMileage).arg(trip.m_lStartMileage);
        return false;
    }
    trip.m_lTotalMileage = trip.m_lEndMileage - trip.m_lStartMileage;
    if (!checked.isEmpty() && ReadWhole(checked, reading.marks) != trip.m_lTotalMileage) {
        why = Why(IDS_CSV_DISTANCE).arg(checked).arg(trip.m_lTotalMileage);
        return false;
    }
    trip.m_bComplete = trip.m_lEndMileage != 0 ? 1 : 0;
    return true;
}

// The entry a row makes, or nothing with why: its values in the order of the export's columns,
// then the kind's rule, then its texts.
template <class Record>
std::optional<Record> TakeRow(const Binding<Record>& binding, const CsvRow& row,
                              const FileReading& reading, QString& why) {
    Record entry;
    QString checked;
    bool bRead = true;
    ForEachCsvFieldAt<Record>([&](const auto& field, std::size_t i) {
        using Value = std::remove_cvref_t<decltype(entry.*field.member)>;
        const QString cell = row(binding.columns[i]);
        // A flag has no cell an import reads: the kind's rule makes it.
        if constexpr (!std::is_same_v<Value, std::uint16_t>) {
            if (!bRead || field.form == FieldForm::text || field.csv.use == CsvUse::exported)
                return;
            if (field.csv.use == CsvUse::checked)
                checked = cell;
            else
                bRead = ReadCell(field, cell, reading, entry.*field.member, why);
        }
    });
    if (!bRead || !SettleRow(entry, checked, reading, why))
        return std::nullopt;
    ForEachCsvFieldAt<Record>([&](const auto& field, std::size_t i) {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(entry.*field.member)>, CString>) {
            if (bRead && field.form == FieldForm::text && field.csv.use != CsvUse::exported)
                bRead = ReadText(FieldText(row.Raw(binding.columns[i])), field.csv.word,
                                 entry.*field.member, why);
        }
    });
    if (!bRead)
        return std::nullopt;
    return entry;
}

// The rows of one kind, each read by the kind's fields.
template <class Record>
CCsvImport<Record> ReadRows(const QByteArray& bytes, std::optional<CsvDateOrder> order) {
    CCsvImport<Record> import;
    const QString text = DecodeCsv(bytes);
    const QChar separator = FindSeparator(text);
    CsvRecord record;
    CsvCursor header(text, separator);
    if (!header.Next(record)) {
        import.strError = LoadResourceString(IDP_CSV_NO_HEADER);
        return import;
    }
    const Binding<Record> binding = Bind<Record>(Columns(record.fields), import.strError);
    if (!import.strError.isEmpty())
        return import;

    // First the whole file decides how its numbers and its dates are written.
    DateEvidence dates;
    int nCommaHints = 0;
    int nPointHints = 0;
    for (CsvCursor rows = header; rows.Next(record);) {
        const CsvRow row(record);
        dates.Add(row(binding.nDate), row.Line());
        ForEachFieldAt<Record>([&](const auto& field, std::size_t i) {
            if (field.csv.use == CsvUse::exported ||
                (field.form != FieldForm::reading && field.form != FieldForm::amount))
                return;
            const int hint =
                DecimalHint(BareNumber(row(binding.columns[i]), field.form == FieldForm::amount));
            nCommaHints += hint > 0;
            nPointHints += hint < 0;
        });
    }
    if (dates.nDayFirstLine && dates.nMonthFirstLine) {
        import.strError = LoadResourceString(IDP_CSV_BOTH_ORDERS)
                              .arg(dates.nDayFirstLine)
                              .arg(dates.dayFirst)
                              .arg(dates.nMonthFirstLine)
                              .arg(dates.monthFirst);
        return import;
    }
    FileReading reading;
    if (separator == u';' && nPointHints <= nCommaHints)
        reading.marks = {u',', u'.'};
    reading.years = TwoDigitYears();
    if (dates.nDayFirstLine || dates.nMonthFirstLine) {
        reading.order = dates.nDayFirstLine ? CsvDateOrder::dayFirst : CsvDateOrder::monthFirst;
    } else {
        import.bDateOrderTaken = dates.bAnyInNumbers;
        reading.order =
            order.value_or(dates.bAnyDots ? CsvDateOrder::dayFirst : CsvDateOrder::monthFirst);
    }
    import.dateOrder = reading.order;

    for (CsvCursor rows = header; rows.Next(record);) {
        const CsvRow row(record);
        QString why;
        std::optional<Record> entry = TakeRow(binding, row, reading, why);
        if (entry) {
            if (import.entries.size() < CArchive::maxNextIndex)
                import.entries.push_back(std::move(*entry));
            ++import.nEntries;
        } else {
            if (import.refused.size() < csvRefusalsKept)
                import.refused.push_back({row.Line(), why});
            ++import.nRefused;
        }
    }
    return import;
}

} // namespace

CCsvImport<CTrip> ReadTripsCsv(const QByteArray& bytes, std::optional<CsvDateOrder> order) {
    return ReadRows<CTrip>(bytes, order);
}

CCsvImport<CExpense> ReadExpensesCsv(const QByteArray& bytes, std::optional<CsvDateOrder> order) {
    return ReadRows<CExpense>(bytes, order);
}

CCsvImport<CMaintenance> ReadMaintenanceCsv(const QByteArray& bytes,
                                            std::optional<CsvDateOrder> order) {
    return ReadRows<CMaintenance>(bytes, order);
}

std::optional<QByteArray> ReadCsvFile(const QString& path, QString& error) {
    try {
        const std::unique_ptr<CFile> pFile = CDocument::GetFileLayer().OpenForRead(path);
        // Read up to one byte past the limit, whatever length the file gives: a file that grows
        // while it is read is refused as well.
        QByteArray bytes;
        bytes.reserve(std::min<qsizetype>(pFile->GetLength(), csvFileLimit) + 1);
        constexpr std::size_t chunk = std::size_t{64} * 1024;
        while (bytes.size() <= csvFileLimit) {
            const qsizetype at = bytes.size();
            bytes.resize(at + static_cast<qsizetype>(chunk));
            const std::size_t got = pFile->Read(bytes.data() + at, chunk);
            bytes.resize(at + static_cast<qsizetype>(got));
            if (got < chunk)
                break;
        }
        if (bytes.size() <= csvFileLimit)
            return bytes;
        error = LoadResourceString(IDP_CSV_TOO_LARGE).arg(path);
    } catch (const CFileException& e) {
        const bool bNotRegular = e.m_cause == CFileException::accessDenied &&
                                 (e.m_lOsError == ENXIO || e.m_lOsError == EISDIR);
        error =
            bNotRegular
                ? LoadResourceString(IDP_CSV_NOT_REGULAR).arg(path)
                : LoadResourceString(IDP_CSV_UNREADABLE).arg(path, qt_error_string(e.m_lOsError));
    }
    return std::nullopt;
}

QString DateOrderTakenText(CsvDateOrder order) {
    return LoadResourceString(IDS_IMPORT_DATE_ORDER)
        .arg(LoadResourceString(order == CsvDateOrder::dayFirst ? IDS_IMPORT_DAY_FIRST
                                                                : IDS_IMPORT_MONTH_FIRST));
}
