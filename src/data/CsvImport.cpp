#include "data/CsvImport.h"

#include "data/DateText.h"
#include "platform/core/StringTable.h"
#include "platform/core/Windows1252.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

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

// The records of RFC 4180 text; a line break inside quotes belongs to its field. Rows with no
// text at all are left out.
std::vector<CsvRecord> SplitRecords(const QString& text, QChar separator) {
    std::vector<CsvRecord> records;
    CsvRecord record{1, {}};
    QString field;
    bool bQuoted = false;
    bool bAnyText = false;
    int nLine = 1;
    const auto endField = [&] {
        record.fields.push_back(field);
        bAnyText = bAnyText || !field.isEmpty();
        field.clear();
    };
    const auto endRecord = [&] {
        endField();
        if (bAnyText)
            records.push_back(std::move(record));
        record = CsvRecord{nLine, {}};
        bAnyText = false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool bLineEnd =
            c == u'\n' || (c == u'\r' && (i + 1 == text.size() || text[i + 1] != u'\n'));
        if (bLineEnd)
            ++nLine;
        if (bQuoted) {
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                field += u'"';
                ++i;
            } else if (c == u'"') {
                bQuoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"') {
            bQuoted = true;
            bAnyText = true;
        } else if (c == separator) {
            endField();
        } else if (bLineEnd) {
            endRecord();
        } else if (c != u'\r') {
            field += c;
        }
    }
    if (!field.isEmpty() || !record.fields.isEmpty())
        endRecord();
    return records;
}

// A header as compared: letter case and blanks ignored.
QString HeaderKey(const QString& name) {
    QString key;
    for (const QChar c : name) {
        if (!c.isSpace())
            key += c.toLower();
    }
    return key;
}

// A field's text as it was meant: a leading apostrophe that kept a spreadsheet from reading the
// text as a formula is dropped.
QString FieldText(const QString& field) {
    if (field.size() >= 2 && field[0] == u'\'' && QStringView(u"=+-@\t\r").contains(field[1]))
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

    int Find(std::initializer_list<const char16_t*> aliases) const {
        for (const char16_t* alias : aliases) {
            const auto at = std::find(m_keys.begin(), m_keys.end(), QStringView(alias));
            if (at != m_keys.end())
                return static_cast<int>(at - m_keys.begin());
        }
        return -1;
    }

private:
    std::vector<QString> m_keys;
};

// The mm/dd/yy date text a field names, if any.
std::optional<CString> ReadDate(const QString& field) {
    const QString text = FieldText(field).trimmed();
    static const QRegularExpression iso(uR"(^(\d{4})-(\d{2})-(\d{2})$)"_s);
    static const QRegularExpression us(uR"(^(\d{1,2})/(\d{1,2})/(\d{4})$)"_s);
    int nYear = 0;
    int nMonth = 0;
    int nDay = 0;
    if (const auto m = iso.match(text); m.hasMatch()) {
        nYear = m.captured(1).toInt();
        nMonth = m.captured(2).toInt();
        nDay = m.captured(3).toInt();
    } else if (const auto u = us.match(text); u.hasMatch()) {
        nMonth = u.captured(1).toInt();
        nDay = u.captured(2).toInt();
        nYear = u.captured(3).toInt();
    } else {
        // mm/dd/yy, or a date a log kept as text and an export wrote as it stood.
        CString date;
        if (EncodeWindows1252(text, date) && IsValidDateText(date))
            return date;
        return std::nullopt;
    }
    if (const YearWindow years = TwoDigitYears(); nYear < years.nFirst || nYear > years.nLast)
        return std::nullopt;
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%02d", nMonth % 100, nDay % 100, nYear % 100);
    CString date(buf);
    if (!ReadCalendarDate(date))
        return std::nullopt;
    return date;
}

std::optional<std::int32_t> ReadWhole(const QString& field) {
    bool bOk = false;
    const std::int32_t n = FieldText(field).trimmed().toInt(&bOk);
    return bOk ? std::optional(n) : std::nullopt;
}

// An amount: "12.50", "$12.50", or "12,50" where the comma is the only decimal mark.
std::optional<float> ReadAmount(const QString& field) {
    QString text = FieldText(field).trimmed();
    if (text.startsWith(u'$'))
        text = text.mid(1).trimmed();
    if (text.count(u',') == 1 && !text.contains(u'.'))
        text.replace(u',', u'.');
    bool bOk = false;
    const double value = text.toDouble(&bOk);
    if (!bOk || !std::isfinite(value) || std::fabs(value) > 3.4e38)
        return std::nullopt;
    return static_cast<float>(value);
}

// One row of the file, read by column number; a column past its end reads as empty.
class CsvRow {
public:
    explicit CsvRow(const QStringList& fields) : m_fields(fields) {}
    QString operator()(int nColumn) const {
        return nColumn >= 0 && nColumn < m_fields.size() ? m_fields[nColumn] : QString();
    }

private:
    const QStringList& m_fields;
};

// The rows of one kind. `bind` finds the columns it needs in the header (or says in its second
// argument which is missing) and returns the step that makes an entry of a row or says why not.
template <class Record, class Bind>
CCsvImport<Record> ReadRows(const QByteArray& bytes, Bind bind) {
    CCsvImport<Record> import;
    const QString text = DecodeCsv(bytes);
    const std::vector<CsvRecord> records = SplitRecords(text, FindSeparator(text));
    if (records.empty()) {
        import.strError = LoadResourceString(IDP_CSV_NO_HEADER);
        return import;
    }
    const auto take = bind(Columns(records.front().fields), import.strError);
    if (!import.strError.isEmpty())
        return import;
    for (std::size_t i = 1; i < records.size(); ++i) {
        QString why;
        std::optional<Record> entry = take(CsvRow(records[i].fields), why);
        if (entry)
            import.entries.push_back(std::move(*entry));
        else
            import.refused.push_back({records[i].nLine, why});
    }
    return import;
}

// False, with the error naming the first one missing, when a needed column is not there.
bool HasColumns(std::initializer_list<std::pair<int, const char16_t*>> columns, QString& error) {
    for (const auto& [nColumn, name] : columns) {
        if (nColumn < 0) {
            error = LoadResourceString(IDP_CSV_NO_COLUMN).arg(QStringView(name));
            return false;
        }
    }
    return true;
}

// A text field of an entry; false (with why) when a log cannot hold one of its characters.
bool ReadText(const QString& field, const char16_t* name, CString& out, QString& why) {
    if (EncodeWindows1252(FieldText(field), out))
        return true;
    why = u"the %1 holds a character a log cannot store"_s.arg(QStringView(name));
    return false;
}

// The entry's date, or nothing with why.
std::optional<CString> ReadEntryDate(const QString& field, QString& why) {
    std::optional<CString> date = ReadDate(field);
    if (date)
        return date;
    if (FieldText(field).trimmed().isEmpty())
        why = u"no date"_s;
    else
        why = u"the date \"%1\" is not yyyy-mm-dd, mm/dd/yy, mm/dd/yyyy or m/d/yyyy"_s.arg(
            field.trimmed());
    return std::nullopt;
}

std::optional<std::int32_t> ReadMileage(const QString& field, const char16_t* name, QString& why) {
    std::optional<std::int32_t> mileage = ReadWhole(field);
    if (!mileage)
        why = u"the %1 is not a whole number"_s.arg(QStringView(name));
    return mileage;
}

} // namespace

CCsvImport<CTrip> ReadTripsCsv(const QByteArray& bytes) {
    return ReadRows<CTrip>(bytes, [](const Columns& columns, QString& error) {
        const int nDate = columns.Find({u"date"});
        const int nStart = columns.Find({u"start", u"starting", u"startodometer", u"odometerstart",
                                         u"startingmileage", u"startmileage"});
        const int nEnd = columns.Find(
            {u"end", u"ending", u"endodometer", u"odometerend", u"endingmileage", u"endmileage"});
        const int nMemo = columns.Find({u"memo", u"purpose", u"notes", u"description"});
        const int nDistance = columns.Find({u"total", u"distance", u"miles"});
        HasColumns({{nDate, u"date"}, {nStart, u"starting mileage"}, {nEnd, u"ending mileage"}},
                   error);
        return [=](const CsvRow& row, QString& why) -> std::optional<CTrip> {
            const std::optional<CString> date = ReadEntryDate(row(nDate), why);
            if (!date)
                return std::nullopt;
            const std::optional<std::int32_t> start =
                ReadMileage(row(nStart), u"starting mileage", why);
            if (!start)
                return std::nullopt;
            const std::optional<std::int32_t> end = ReadMileage(row(nEnd), u"ending mileage", why);
            if (!end)
                return std::nullopt;
            if (*end < *start) {
                why = u"the ending mileage %1 is below the starting mileage %2"_s.arg(*end).arg(
                    *start);
                return std::nullopt;
            }
            const std::int32_t total = *end - *start;
            const QString distance = FieldText(row(nDistance)).trimmed();
            if (!distance.isEmpty() && ReadWhole(distance) != total) {
                why = u"the distance %1 is not the ending minus the starting mileage (%2)"_s
                          .arg(distance)
                          .arg(total);
                return std::nullopt;
            }
            CString memo;
            if (!ReadText(row(nMemo), u"memo", memo, why))
                return std::nullopt;
            return CTrip(*date, *start, *end, total, memo);
        };
    });
}

CCsvImport<CExpense> ReadExpensesCsv(const QByteArray& bytes) {
    return ReadRows<CExpense>(bytes, [](const Columns& columns, QString& error) {
        const int nDate = columns.Find({u"date"});
        const int nCategory = columns.Find({u"category"});
        const int nAmount = columns.Find({u"amount", u"cost"});
        const int nNotes = columns.Find({u"notes", u"note", u"description", u"memo"});
        HasColumns({{nDate, u"date"}, {nCategory, u"category"}, {nAmount, u"amount"}}, error);
        return [=](const CsvRow& row, QString& why) -> std::optional<CExpense> {
            const std::optional<CString> date = ReadEntryDate(row(nDate), why);
            if (!date)
                return std::nullopt;
            const QString category = FieldText(row(nCategory)).trimmed();
            const char* pCategory = nullptr;
            for (const char* known : CExpense::categories) {
                if (category.compare(QLatin1StringView(known), Qt::CaseInsensitive) == 0)
                    pCategory = known;
            }
            if (!pCategory) {
                why = u"the category \"%1\" is not one of the nine"_s.arg(category);
                return std::nullopt;
            }
            const std::optional<float> amount = ReadAmount(row(nAmount));
            if (!amount) {
                why = u"the amount \"%1\" is not a number"_s.arg(row(nAmount).trimmed());
                return std::nullopt;
            }
            CString notes;
            if (!ReadText(row(nNotes), u"notes", notes, why))
                return std::nullopt;
            return CExpense(pCategory, *date, notes, *amount);
        };
    });
}

CCsvImport<CMaintenance> ReadMaintenanceCsv(const QByteArray& bytes) {
    return ReadRows<CMaintenance>(bytes, [](const Columns& columns, QString& error) {
        const int nDate = columns.Find({u"date"});
        const int nMileage = columns.Find({u"odometer", u"mileage"});
        const int nDescription = columns.Find({u"description", u"service"});
        HasColumns({{nDate, u"date"}, {nMileage, u"odometer"}}, error);
        return [=](const CsvRow& row, QString& why) -> std::optional<CMaintenance> {
            const std::optional<CString> date = ReadEntryDate(row(nDate), why);
            if (!date)
                return std::nullopt;
            const std::optional<std::int32_t> mileage =
                ReadMileage(row(nMileage), u"odometer", why);
            if (!mileage)
                return std::nullopt;
            CString description;
            if (!ReadText(row(nDescription), u"description", description, why))
                return std::nullopt;
            return CMaintenance(*date, description, *mileage);
        };
    });
}
