#include "LogToJson.h"

#include "FloatJson.h"
#include "data/RecordTraits.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Windows1252.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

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

// The record's fields in their file order, each under its name.
template <class Record> std::string RecordJson(const Record& record) {
    std::string out = "{";
    const char* separator = "";
    ForEachField<Record>([&](const auto& field) {
        out += separator;
        out += Field(field.name, ValueJson(record.*field.member));
        separator = ", ";
    });
    return out + "}";
}

template <class Record> std::string List(const CTresslinDoc& doc) {
    if (RecordTraits<Record>::List(doc).IsEmpty())
        return "[]";
    std::string out = "[";
    const char* separator = "\n    ";
    for (const Record& record : Records<Record>(doc)) {
        out += separator;
        out += RecordJson(record);
        separator = ",\n    ";
    }
    return out + "\n  ]";
}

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
