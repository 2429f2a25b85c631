/*
 * Writes one list of a log as CSV, with RecordTraits supplying the header and the columns for the
 * record kind.
 */
#include "data/CsvExport.h"

#include "data/RecordTraits.h"

template <class Record> QByteArray ListCsv(const CTresslinDoc& doc) {
    CCsvRows csv;
    csv.Header(RecordTraits<Record>::csvHeader);
    for (const Record& record : Records<Record>(doc)) {
        RecordTraits<Record>::CsvRow(csv, record);
        csv.EndRow();
    }
    return csv.Bytes();
}

// The template's body is visible only here, so a further record kind needs its own instantiation
// in this list to link.
template QByteArray ListCsv<CTrip>(const CTresslinDoc& doc);
template QByteArray ListCsv<CExpense>(const CTresslinDoc& doc);
template QByteArray ListCsv<CMaintenance>(const CTresslinDoc& doc);
