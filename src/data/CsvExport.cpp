// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/CsvExport.h"

#include "data/CsvRows.h"
#include "data/RecordTraits.h"
#include "data/TripKinds.h"

#include <type_traits>
#include <vector>

namespace {

template <class Record, class Value>
void WriteCsvField(CCsvRows& csv, const RecordField<Record, Value>& field, const Record& record) {
    const Value& value = record.*field.member;
    if constexpr (std::is_same_v<Value, CString>) {
        if (field.form == FieldForm::date)
            csv.Date(value);
        else
            csv.Text(value);
    } else if constexpr (std::is_same_v<Value, float>) {
        csv.Amount(value);
    } else if constexpr (std::is_same_v<Value, TripKind>) {
        csv.Field(TripKindText(value));
    } else if (field.form == FieldForm::flag) {
        csv.Field(value ? "Yes" : "No");
    } else {
        csv.Number(value);
    }
}

} // namespace

template <class Record> QByteArray ListCsv(const CTresslinDoc& doc) {
    CCsvRows csv;
    ForEachCsvField<Record>([&](const auto& field) { csv.Field(field.csv.heading); });
    csv.EndRow();
    for (const Record* pRecord : EntriesOf<Record>(doc)) {
        ForEachCsvField<Record>([&](const auto& field) { WriteCsvField(csv, field, *pRecord); });
        csv.EndRow();
    }
    return csv.Bytes();
}

// The template's body is visible only here, so a further record kind needs its own instantiation
// in this list to link.
template QByteArray ListCsv<CTrip>(const CTresslinDoc& doc);
template QByteArray ListCsv<CExpense>(const CTresslinDoc& doc);
template QByteArray ListCsv<CMaintenance>(const CTresslinDoc& doc);
