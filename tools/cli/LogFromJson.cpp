// SPDX-License-Identifier: GPL-3.0-or-later
#include "LogFromJson.h"

#include "FloatJson.h"
#include "HistoryJson.h"
#include "data/RecordTraits.h"
#include "data/TresslinDoc.h"
#include "data/TripKinds.h"
#include "platform/core/Archive.h"
#include "platform/core/Windows1252.h"

#include <QCborMap>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QStringList>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <type_traits>

namespace {

// Thrown with the message for the first field that does not fit.
struct FieldError {
    QString message;
};

// The checks below rely on this not returning: the line after each one uses the value as if it had
// passed.
[[noreturn]] void Refuse(const QString& path, const QString& why) {
    throw FieldError{path + QStringLiteral(": ") + why};
}

// An empty path is the top-level object, whose members are named bare: "year" there, but
// "lastTrip.date" or "trips[3].memo" further down.
QString Member(const QString& path, const QString& key) {
    return path.isEmpty() ? key : path + u'.' + key;
}

// One JSON object whose members are taken by name; what it holds besides them is refused.
class ObjectReader {
public:
    ObjectReader(const QJsonValue& value, QString path, const QStringList& ignored = {})
        : m_path(std::move(path)) {
        if (!value.isObject())
            Refuse(m_path.isEmpty() ? QStringLiteral("(top level)") : m_path,
                   QStringLiteral("expected an object"));
        m_object = value.toObject();
        // Ignored keys never enter m_unread, so Finish passes over them; they may also be absent.
        for (const QString& key : m_object.keys()) {
            if (!ignored.contains(key))
                m_unread.append(key);
        }
    }

    QString PathOf(const QString& key) const { return Member(m_path, key); }

    bool Has(const QString& key) const { return m_object.contains(key); }

    // Marks the key as read, whatever its type. A JSON null counts as present here and is refused
    // by the caller's type check instead.
    QJsonValue Take(const QString& key) {
        if (!m_object.contains(key))
            Refuse(PathOf(key), QStringLiteral("missing"));
        m_unread.removeOne(key);
        return m_object.value(key);
    }

    CString Text(const QString& key) {
        const QJsonValue value = Take(key);
        if (!value.isString())
            Refuse(PathOf(key), QStringLiteral("expected a string"));
        CString text;
        if (!EncodeWindows1252(value.toString(), text))
            Refuse(PathOf(key), QStringLiteral("a character has no Windows-1252 byte"));
        // Measured after encoding, so the limit counts Windows-1252 bytes, not the longer UTF-8 of
        // the JSON.
        if (static_cast<std::size_t>(text.GetLength()) > CArchive::maxStringLength)
            Refuse(PathOf(key),
                   QStringLiteral("longer than %1 bytes").arg(CArchive::maxStringLength));
        return text;
    }

    // Both bounds are inclusive and must be exact as doubles, as the 16-bit and 32-bit ones used
    // here are. The largest 64-bit integer would round up to 2^63, and that value would then pass
    // the check and overflow the cast.
    std::int64_t Whole(const QString& key, std::int64_t low, std::int64_t high) {
        const QJsonValue value = Take(key);
        if (!value.isDouble())
            Refuse(PathOf(key), QStringLiteral("expected a whole number"));
        const double d = value.toDouble();
        // JSON has one number type, so 3.0 and 1e3 pass as whole while 1.5 is refused.
        if (std::trunc(d) != d)
            Refuse(PathOf(key), QStringLiteral("expected a whole number"));
        if (d < static_cast<double>(low) || d > static_cast<double>(high))
            Refuse(PathOf(key), QStringLiteral("out of range %1..%2").arg(low).arg(high));
        return static_cast<std::int64_t>(d);
    }

    std::int32_t Mileage(const QString& key) {
        return static_cast<std::int32_t>(Whole(key, std::numeric_limits<std::int32_t>::min(),
                                               std::numeric_limits<std::int32_t>::max()));
    }

    // Accepts the "0x" bits string as well as a number, so NaN and negative zero come back; the
    // reason from FloatFromJson gets the field's path in front.
    float Amount(const QString& key) {
        float f = 0.0f;
        QString why;
        if (!FloatFromJson(Take(key), f, why))
            Refuse(PathOf(key), why);
        return f;
    }

    QJsonArray Array(const QString& key) {
        const QJsonValue value = Take(key);
        if (!value.isArray())
            Refuse(PathOf(key), QStringLiteral("expected an array"));
        return value.toArray();
    }

    // Every member must have been taken.
    void Finish() const {
        // Only one leftover is named. QJsonObject lists its keys sorted, so it is the first by
        // name, not by place in the text.
        if (!m_unread.isEmpty())
            Refuse(PathOf(m_unread.first()), QStringLiteral("unknown field"));
    }

private:
    QString m_path;
    QJsonObject m_object;
    // Keys neither ignored nor taken so far.
    QStringList m_unread;
};

void ReadValue(ObjectReader& in, const QString& key, CString& text) {
    text = in.Text(key);
}
void ReadValue(ObjectReader& in, const QString& key, std::int32_t& mileage) {
    mileage = in.Mileage(key);
}
void ReadValue(ObjectReader& in, const QString& key, std::uint16_t& flag) {
    flag = static_cast<std::uint16_t>(in.Whole(key, 0, 65535));
}
void ReadValue(ObjectReader& in, const QString& key, float& amount) {
    amount = in.Amount(key);
}
void ReadValue(ObjectReader& in, const QString& key, TripKind& kind) {
    const QJsonValue value = in.Take(key);
    const std::optional<TripKind> read = TripKindFromKey(value.toString());
    if (!value.isString() || !read)
        Refuse(in.PathOf(key), QStringLiteral("expected a trip kind"));
    kind = *read;
}

// Bytes the block keeps whole, in base64; none when the member is absent.
QByteArray ReadBase64(ObjectReader& in, const QString& key) {
    if (!in.Has(key))
        return {};
    const QJsonValue value = in.Take(key);
    const auto decoded = QByteArray::fromBase64Encoding(value.toString().toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!value.isString() || !decoded)
        Refuse(in.PathOf(key), QStringLiteral("expected base64"));
    return decoded.decoded;
}

// The record's fields by their names, in their file order: the first one missing or refused is
// the one named.
template <class Record>
void ReadObject(const QJsonValue& value, const QString& path, Record& record) {
    ObjectReader in(value, path);
    ForEachField<Record>([&](const auto& field) {
        const QString key = QLatin1StringView(field.name);
        // A field of the extension block may be left out: it keeps its default.
        if (!field.bInBlock || in.Has(key))
            ReadValue(in, key, record.*field.member);
    });
    if (in.Has(QStringLiteral("entered"))) {
        record.m_entered =
            QDateTime::fromString(in.Take(QStringLiteral("entered")).toString(), Qt::ISODate);
        if (!record.m_entered.isValid())
            Refuse(in.PathOf(QStringLiteral("entered")), QStringLiteral("expected a time"));
    }
    in.Finish();
}

// The digests of the entries as the history's last record left them, each list's in hex.
QCborMap ReadDigests(ObjectReader& in) {
    QCborMap digests;
    const QString key = QStringLiteral("digests");
    if (!in.Has(key))
        return digests;
    const QString path = in.PathOf(key);
    const QJsonValue value = in.Take(key);
    if (!value.isObject())
        Refuse(path, QStringLiteral("expected an object"));
    const QJsonObject lists = value.toObject();
    for (auto it = lists.begin(); it != lists.end(); ++it) {
        const QByteArray hex = it.value().toString().toLatin1();
        const QByteArray bytes = QByteArray::fromHex(hex);
        if (!it.value().isString() || bytes.toHex() != hex)
            Refuse(path + u'.' + it.key(), QStringLiteral("expected hex digits"));
        digests.insert(it.key(), bytes);
    }
    return digests;
}

template <class Record> void ReadList(ObjectReader& in, CTresslinDoc& doc) {
    const QString key = QLatin1StringView(RecordTraits<Record>::name);
    const QJsonArray array = in.Array(key);
    for (qsizetype i = 0; i < array.size(); ++i) {
        auto record = std::make_unique<Record>();
        ReadObject(array.at(i), QStringLiteral("%1[%2]").arg(in.PathOf(key)).arg(i), *record);
        CObList* list = &RecordTraits<Record>::List(doc);
        if constexpr (std::is_same_v<Record, CTrip>)
            list = &TripListOf(doc, record->m_kind);
        list->AddTail(record.get());
        static_cast<void>(record.release());
    }
}

} // namespace

bool LogFromJson(const QByteArray& json, CTresslinDoc& doc, QString& error) {
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        error = QStringLiteral("not JSON: %1 at byte %2")
                    .arg(parseError.errorString())
                    .arg(parseError.offset);
        return false;
    }
    try {
        ObjectReader in(document.isObject() ? QJsonValue(document.object()) : QJsonValue(),
                        QString(), {QStringLiteral("layout"), QStringLiteral("damaged")});
        doc.m_strYear = in.Text(QStringLiteral("year"));
        doc.m_strMake = in.Text(QStringLiteral("make"));
        doc.m_strModel = in.Text(QStringLiteral("model"));
        doc.m_lBeginMileage = in.Mileage(QStringLiteral("beginMileage"));
        doc.m_lLastMileage = in.Mileage(QStringLiteral("lastMileage"));
        doc.m_lBusinessMileage = in.Mileage(QStringLiteral("businessMileage"));
        doc.m_lMilesToDate = in.Mileage(QStringLiteral("milesToDate"));
        doc.m_strBusinessPct = in.Text(QStringLiteral("businessPct"));
        doc.m_strExpenseTotal = in.Text(QStringLiteral("expenseTotalText"));
        doc.m_fExpenseTotal = in.Amount(QStringLiteral("expenseTotal"));
        ReadObject(in.Take(QStringLiteral("lastTrip")), in.PathOf(QStringLiteral("lastTrip")),
                   doc.m_lastTrip);
        ForEachRecordKind([&]<class Record>() { ReadList<Record>(in, doc); });
        if (in.Has(QStringLiteral("unit"))) {
            const QString unit = in.Take(QStringLiteral("unit")).toString();
            if (unit != QStringLiteral("miles") && unit != QStringLiteral("km"))
                Refuse(in.PathOf(QStringLiteral("unit")), QStringLiteral("expected miles or km"));
            doc.m_extension.unit =
                unit == QStringLiteral("km") ? DistanceUnit::kilometres : DistanceUnit::miles;
        }
        doc.m_extension.aside = ReadBase64(in, QStringLiteral("extensionAside"));
        doc.m_extension.kept = ReadBase64(in, QStringLiteral("extensionKept"));
        const QCborMap digests = ReadDigests(in);
        if (in.Has(QStringLiteral("history"))) {
            QString why;
            if (!HistoryFromJson(in.Array(QStringLiteral("history")), doc.m_extension.history, why))
                throw FieldError{why};
        }
        in.Finish();
        // Entries edited in the JSON were changed outside TRESSLIN, and the history says so.
        if (!digests.isEmpty())
            doc.RecordChangesOutside(digests);
    } catch (const FieldError& refused) {
        error = refused.message;
        return false;
    }
    return true;
}
