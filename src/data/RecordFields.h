// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/Expense.h"
#include "data/Maintenance.h"
#include "data/Trip.h"
#include "platform/core/Archive.h"
#include "platform/core/String.h"
#include "platform/core/StringIds.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <tuple>
#include <type_traits>
#include <utility>

// How a field is read and written as text (CSV, JSON, the dialogs), apart from how the file
// stores its member.
enum class FieldForm {
    flag,    // a number kept as the file has it; "Yes" or "No" in CSV
    date,    // a date text; yyyy-mm-dd in CSV when it is a calendar day
    text,    // any text of the code page
    choice,  // one of a fixed list of texts
    reading, // an odometer reading or a distance in whole miles
    amount,  // dollars and cents, as a float
    kind,    // a trip's kind (TripKind): its key in JSON, its text on the screen
};

// What a CSV import does with a field's column.
enum class CsvUse {
    exported, // nothing: the export alone writes it
    optional, // reads it when the file has the column
    needed,   // reads it; a file without the column is refused
    checked,  // compares it with what the row's other cells make (RecordTraits' rule)
};

// The headings a CSV import takes for a field, letter case and blanks ignored, the first found
// first; the names end at the first null.
using CsvNames = std::array<const char16_t*, 6>;

// A field's CSV column: its place in the export from 0 (-1: none) and its heading, what an import
// does with it, the word its refusals name the field by, and the headings it takes for it.
struct CsvColumn {
    int nColumn = -1;
    const char* heading = nullptr;
    CsvUse use = CsvUse::exported;
    const char16_t* word = nullptr;
    CsvNames names{};
};

// The texts a choice takes, and the refusal of an imported text that is none of them.
struct FieldChoices {
    std::span<const char* const> texts;
    int nNotOneId = 0;
};

// One field of a kind of record: its member, its form, the name JSON and the search dialogs give
// it, its CSV column, and for a choice its texts. A field of the extension block (bInBlock) is
// not in the record as the log's list stores it; the block keeps it (LogExtension.h), and JSON
// may leave it out, which means its default.
template <class Record, class Value> struct RecordField {
    Value Record::*member;
    FieldForm form;
    const char* name;
    CsvColumn csv;
    FieldChoices choices;
    bool bInBlock = false;
};

template <class Record, class Value>
constexpr RecordField<Record, Value> Field(Value Record::*member, FieldForm form, const char* name,
                                           CsvColumn csv = {}, FieldChoices choices = {}) {
    return {member, form, name, csv, choices};
}

template <class Record, class Value>
constexpr RecordField<Record, Value> BlockField(Value Record::*member, FieldForm form,
                                                const char* name, CsvColumn csv = {}) {
    return {member, form, name, csv, {}, true};
}

// The fields of each kind of record, in the order the log file stores them, then those of the
// extension block. A new field of a record is one row here (and its control in the kind's search
// dialog, RecordControls.h).
template <class Record> struct RecordFields;

template <> struct RecordFields<CTrip> {
    static constexpr std::tuple fields{
        Field(&CTrip::m_bComplete, FieldForm::flag, "complete", {5, "Complete"}),
        Field(&CTrip::m_strDate, FieldForm::date, "date",
              {0, "Date", CsvUse::needed, u"date", {u"date"}}),
        Field(&CTrip::m_strMemo, FieldForm::text, "memo",
              {1,
               "Memo",
               CsvUse::optional,
               u"memo",
               {u"memo", u"purpose", u"notes", u"description"}}),
        Field(&CTrip::m_lStartMileage, FieldForm::reading, "start",
              {2,
               "Starting",
               CsvUse::needed,
               u"starting mileage",
               {u"start", u"starting", u"startodometer", u"odometerstart", u"startingmileage",
                u"startmileage"}}),
        Field(
            &CTrip::m_lEndMileage, FieldForm::reading, "end",
            {3,
             "Ending",
             CsvUse::needed,
             u"ending mileage",
             {u"end", u"ending", u"endodometer", u"odometerend", u"endingmileage", u"endmileage"}}),
        Field(&CTrip::m_lTotalMileage, FieldForm::reading, "total",
              {4, "Total", CsvUse::checked, nullptr, {u"total", u"distance", u"miles"}}),
        BlockField(&CTrip::m_kind, FieldForm::kind, "kind",
                   {6,
                    "Kind",
                    CsvUse::optional,
                    u"kind",
                    {u"kind", u"type", u"category", u"classification"}}),
        BlockField(&CTrip::m_strDestination, FieldForm::text, "destination",
                   {7,
                    "Destination",
                    CsvUse::optional,
                    u"destination",
                    {u"destination", u"to", u"location"}}),
    };
};

template <> struct RecordFields<CMaintenance> {
    static constexpr std::tuple fields{
        Field(&CMaintenance::m_strDate, FieldForm::date, "date",
              {0, "Date", CsvUse::needed, u"date", {u"date"}}),
        Field(&CMaintenance::m_strDescription, FieldForm::text, "description",
              {2, "Description", CsvUse::optional, u"description", {u"description", u"service"}}),
        Field(&CMaintenance::m_lMileage, FieldForm::reading, "mileage",
              {1, "Odometer", CsvUse::needed, u"odometer", {u"odometer", u"mileage"}}),
    };
};

template <> struct RecordFields<CExpense> {
    static constexpr std::tuple fields{
        Field(&CExpense::m_strCategory, FieldForm::choice, "category",
              {1, "Category", CsvUse::needed, u"category", {u"category"}},
              {CExpense::choices, IDS_CSV_CATEGORY}),
        Field(&CExpense::m_strDate, FieldForm::date, "date",
              {0, "Date", CsvUse::needed, u"date", {u"date"}}),
        Field(
            &CExpense::m_strNotes, FieldForm::text, "notes",
            {3, "Notes", CsvUse::optional, u"notes", {u"notes", u"note", u"description", u"memo"}}),
        Field(&CExpense::m_fAmount, FieldForm::amount, "amount",
              {2, "Amount", CsvUse::needed, u"amount", {u"amount", u"cost"}}),
    };
};

// Calls `f(field)` for each field of the kind, in the order the file stores them.
template <class Record, class F> constexpr void ForEachField(F&& f) {
    std::apply([&](const auto&... field) { (f(field), ...); }, RecordFields<Record>::fields);
}

// How many columns the kind's CSV export has.
template <class Record> constexpr int CsvColumnCount() {
    int n = 0;
    ForEachField<Record>([&](const auto& field) { n += field.csv.nColumn >= 0; });
    return n;
}

// Calls `f(field)` for each field the CSV export has, in the order of its columns.
template <class Record, class F> constexpr void ForEachCsvField(F&& f) {
    for (int nColumn = 0; nColumn < CsvColumnCount<Record>(); ++nColumn) {
        ForEachField<Record>([&](const auto& field) {
            if (field.csv.nColumn == nColumn)
                f(field);
        });
    }
}

// Whether each column of the export is given to one field, the columns running from 0 on.
template <class Record> consteval bool CsvColumnsAreWhole() {
    for (int nColumn = 0; nColumn < CsvColumnCount<Record>(); ++nColumn) {
        int nFields = 0;
        ForEachField<Record>([&](const auto& field) { nFields += field.csv.nColumn == nColumn; });
        if (nFields != 1)
            return false;
    }
    return true;
}
static_assert(CsvColumnsAreWhole<CTrip>() && CsvColumnsAreWhole<CMaintenance>() &&
              CsvColumnsAreWhole<CExpense>());

// Whether two records hold the same values: an amount bit for bit, since one that reads back
// equal but is stored otherwise is a change.
template <class Record> bool SameFields(const Record& a, const Record& b) {
    bool bSame = true;
    ForEachField<Record>([&](const auto& field) {
        const auto& x = a.*field.member;
        const auto& y = b.*field.member;
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(x)>, float>)
            bSame = bSame && std::bit_cast<std::uint32_t>(x) == std::bit_cast<std::uint32_t>(y);
        else
            bSame = bSame && x == y;
    });
    return bSame;
}

// Calls `f(field)` for each field the log's list stores, in its file order.
template <class Record, class F> constexpr void ForEachListField(F&& f) {
    constexpr auto& fields = RecordFields<Record>::fields;
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (
            [&] {
                if constexpr (!std::get<I>(fields).bInBlock)
                    f(std::get<I>(fields));
            }(),
            ...);
    }
    (std::make_index_sequence<std::tuple_size_v<std::remove_cvref_t<decltype(fields)>>>{});
}

// Writes or reads the record's fields in their file order. Reading, the first field lands as it
// is read and the others together, once all of them could be read.
template <class Record> void SerializeFields(CArchive& ar, Record& record) {
    static_assert(!std::get<0>(RecordFields<Record>::fields).bInBlock);
    if (ar.IsStoring()) {
        ForEachListField<Record>([&](const auto& field) { ar << record.*field.member; });
        return;
    }
    // A record that lies whole in the archive's buffer cannot be cut: it is read in place.
    std::size_t nAhead = 0;
    bool bWhole = true;
    ForEachListField<Record>(
        [&](const auto& field) { bWhole = bWhole && ar.Holds(nAhead, record.*field.member); });
    if (bWhole) {
        ForEachListField<Record>([&](const auto& field) { ar >> record.*field.member; });
        return;
    }
    ar >> record.*std::get<0>(RecordFields<Record>::fields).member;
    Record read = record;
    std::size_t nField = 0;
    ForEachListField<Record>([&](const auto& field) {
        if (nField++ > 0)
            ar >> read.*field.member;
    });
    record = std::move(read);
}
