// SPDX-License-Identifier: GPL-3.0-or-later
#include "HistoryJson.h"

#include <QJsonObject>

namespace {

QJsonObject FieldsJson(const HistoryEntry::Fields& fields) {
    QJsonObject object;
    for (const auto& [name, text] : fields)
        object.insert(name, text);
    return object;
}

// The fields in the order the history gives them, whatever order the object has.
bool ReadFields(const QJsonValue& value, const QString& list, HistoryEntry::Fields& fields) {
    if (value.isUndefined())
        return true;
    if (!value.isObject())
        return false;
    QJsonObject object = value.toObject();
    for (const QString& name : HistoryFieldNames(list)) {
        if (!object.contains(name))
            continue;
        if (!object.value(name).isString())
            return false;
        fields.emplace_back(name, object.take(name).toString());
    }
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!it.value().isString())
            return false;
        fields.emplace_back(it.key(), it.value().toString());
    }
    return true;
}

bool ReadHash(const QJsonValue& value, QByteArray& hash) {
    if (value.isUndefined())
        return true;
    const QByteArray hex = value.toString().toLatin1();
    hash = QByteArray::fromHex(hex);
    return value.isString() && hash.toHex() == hex;
}

} // namespace

QJsonArray HistoryToJson(const LogHistory& history) {
    QJsonArray array;
    for (const HistoryRecord& record : history.records) {
        QJsonObject object{{QStringLiteral("when"), record.when.toString(Qt::ISODate)},
                           {QStringLiteral("what"), HistoryWhatKey(record.what)}};
        if (!record.note.isEmpty())
            object.insert(QStringLiteral("note"), record.note);
        QJsonArray entries;
        for (const HistoryEntry& entry : record.entries) {
            QJsonObject item{{QStringLiteral("list"), entry.list}};
            if (!entry.before.empty())
                item.insert(QStringLiteral("before"), FieldsJson(entry.before));
            if (!entry.after.empty())
                item.insert(QStringLiteral("after"), FieldsJson(entry.after));
            if (entry.bLate)
                item.insert(QStringLiteral("late"), true);
            entries.append(item);
        }
        if (!entries.isEmpty())
            object.insert(QStringLiteral("entries"), entries);
        if (!record.previous.isEmpty())
            object.insert(QStringLiteral("previous"), QString::fromLatin1(record.previous.toHex()));
        object.insert(QStringLiteral("lists"), QString::fromLatin1(record.lists.toHex()));
        array.append(object);
    }
    return array;
}

bool HistoryFromJson(const QJsonArray& array, LogHistory& history, QString& error) {
    for (qsizetype i = 0; i < array.size(); ++i) {
        const QString path = QStringLiteral("history[%1]").arg(i);
        const QJsonObject object = array.at(i).toObject();
        HistoryRecord record;
        record.when =
            QDateTime::fromString(object.value(QStringLiteral("when")).toString(), Qt::ISODate);
        const std::optional<HistoryWhat> what =
            HistoryWhatFromKey(object.value(QStringLiteral("what")).toString());
        if (!array.at(i).isObject() || !record.when.isValid() || !what) {
            error = path + QStringLiteral(": expected a record with its time and what it was");
            return false;
        }
        record.what = *what;
        record.note = object.value(QStringLiteral("note")).toString();
        for (const auto& value : object.value(QStringLiteral("entries")).toArray()) {
            const QJsonObject item = value.toObject();
            HistoryEntry entry;
            entry.list = item.value(QStringLiteral("list")).toString();
            entry.bLate = item.value(QStringLiteral("late")).toBool();
            if (!ReadFields(item.value(QStringLiteral("before")), entry.list, entry.before) ||
                !ReadFields(item.value(QStringLiteral("after")), entry.list, entry.after)) {
                error = path + QStringLiteral(".entries: expected fields as texts");
                return false;
            }
            record.entries.push_back(std::move(entry));
        }
        if (!ReadHash(object.value(QStringLiteral("previous")), record.previous) ||
            !ReadHash(object.value(QStringLiteral("lists")), record.lists)) {
            error = path + QStringLiteral(": expected hashes in hex");
            return false;
        }
        history.records.push_back(std::move(record));
    }
    history.brokenAt = FirstBrokenLink(history.records);
    return true;
}
