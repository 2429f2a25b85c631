// SPDX-License-Identifier: GPL-3.0-or-later
#include "LogToJson.h"

#include "FloatJson.h"
#include "HistoryJson.h"
#include "data/RecordTraits.h"
#include "data/TripKinds.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Windows1252.h"

#include <QCborMap>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdint>
#include <cstdio>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// Returns the text with its quotes. Characters beyond ASCII go out as plain UTF-8, not as escapes:
// byte 0xE9 becomes the two bytes C3 A9.
std::string Quote(const CString& text) {
    const QByteArray utf8 = DecodeWindows1252(text).toUtf8();
    std::string out = "\"";
    for (const char c : utf8) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(c));
                out += buf;
            } else {
                out += c;
            }
        }
    }
    return out + '"';
}

std::string Int(std::int64_t value) {
    return std::to_string(value);
}

// Neither part is escaped here: the key must be a plain literal and the value finished JSON, as in
// Field("start", Int(120)), which gives "start": 120.
std::string Field(const char* key, const std::string& value) {
    return std::string("\"") + key + "\": " + value;
}

std::string ValueJson(const CString& text) {
    return Quote(text);
}
std::string ValueJson(float f) {
    return FloatToJson(f);
}
std::string ValueJson(std::integral auto n) {
    return Int(n);
}
std::string ValueJson(TripKind kind) {
    return std::string("\"") + TripKindKey(kind) + '"';
}

// The record's fields in their file order, each under its name.
template <class Record> std::string RecordJson(const Record& record) {
    std::string out = "{";
    const char* separator = "";
    ForEachField<Record>([&](const auto& field) {
        out += separator;
        out += Field(field.name, ValueJson(record.*field.member));
        separator = ", ";
    });
    if (record.m_entered.isValid())
        out += ", " +
               Field("entered", '"' + record.m_entered.toString(Qt::ISODate).toStdString() + '"');
    return out + "}";
}

template <class Record> std::string ListJson(const std::vector<const Record*>& records) {
    if (records.empty())
        return "[]";
    std::string out = "[";
    const char* separator = "\n    ";
    for (const Record* record : records) {
        out += separator;
        out += RecordJson(*record);
        separator = ",\n    ";
    }
    return out + "\n  ]";
}

// The trips of every kind in date order; the others' lists as they are.
template <class Record> std::string List(const CTresslinDoc& doc) {
    if constexpr (std::is_same_v<Record, CTrip>) {
        return ListJson(TripsOfEveryKind(doc));
    } else {
        std::vector<const Record*> records;
        for (const Record& record : Records<Record>(doc))
            records.push_back(&record);
        return ListJson(records);
    }
}

std::string Base64(const QByteArray& bytes) {
    return '"' + bytes.toBase64().toStdString() + '"';
}

// Every cause other than the three named falls to "bad schema".
const char* DamageName(int cause) {
    switch (cause) {
    case CArchiveException::endOfFile:
        return "end of data";
    case CArchiveException::badIndex:
        return "bad index";
    case CArchiveException::badClass:
        return "bad class";
    default:
        return "bad schema";
    }
}

// A whole log gives null, so the cause and offset are read only when damage is flagged.
std::string Damage(const CTresslinDoc& doc) {
    if (!doc.m_bDamaged)
        return "null";
    return "{" + Field("error", std::string("\"") + DamageName(doc.m_nDamageCause) + "\"") + ", " +
           Field("offset", Int(doc.m_lDamageOffset)) + "}";
}

} // namespace

QByteArray LogToJson(const CTresslinDoc& doc) {
    std::vector<std::string> fields = {
        Field("layout", doc.m_layout == CTresslinDoc::Layout::older ? "\"older\"" : "\"current\""),
        Field("damaged", Damage(doc)),
        Field("unit", doc.m_extension.unit == DistanceUnit::kilometres ? "\"km\"" : "\"miles\""),
        Field("year", Quote(doc.m_strYear)),
        Field("make", Quote(doc.m_strMake)),
        Field("model", Quote(doc.m_strModel)),
        Field("beginMileage", Int(doc.m_lBeginMileage)),
        Field("lastMileage", Int(doc.m_lLastMileage)),
        Field("businessMileage", Int(doc.m_lBusinessMileage)),
        Field("milesToDate", Int(doc.m_lMilesToDate)),
        Field("businessPct", Quote(doc.m_strBusinessPct)),
        Field("expenseTotalText", Quote(doc.m_strExpenseTotal)),
        Field("expenseTotal", FloatToJson(doc.m_fExpenseTotal)),
        Field("lastTrip", RecordJson(doc.m_lastTrip)),
    };
    ForEachRecordKind([&]<class Record>() {
        fields.push_back(Field(RecordTraits<Record>::name, List<Record>(doc)));
    });
    // What the block keeps that no entry shows, whole.
    if (!doc.m_extension.aside.isEmpty())
        fields.push_back(Field("extensionAside", Base64(doc.m_extension.aside)));
    if (!doc.m_extension.kept.isEmpty())
        fields.push_back(Field("extensionKept", Base64(doc.m_extension.kept)));
    if (!doc.History().IsEmpty()) {
        // So that build can tell the entries edited here from those the history knows.
        QJsonObject digests;
        const QCborMap known = EntryDigests(doc).toMap();
        for (const auto& [list, bytes] : known)
            digests.insert(list.toString(), QString::fromLatin1(bytes.toByteArray().toHex()));
        fields.push_back(
            Field("digests", QJsonDocument(digests).toJson(QJsonDocument::Compact).toStdString()));
        std::string records = "[";
        const char* separator = "\n    ";
        for (const auto& record : HistoryToJson(doc.History())) {
            records += separator;
            records +=
                QJsonDocument(record.toObject()).toJson(QJsonDocument::Compact).toStdString();
            separator = ",\n    ";
        }
        fields.push_back(Field("history", records + "\n  ]"));
    }
    std::string out = "{";
    const char* separator = "\n  ";
    for (const std::string& field : fields) {
        out += separator;
        out += field;
        separator = ",\n  ";
    }
    out += "\n}\n";
    return QByteArray::fromStdString(out);
}
