#include "data/ImportEntries.h"

#include "data/DateOrder.h"
#include "data/RecordTraits.h"
#include "data/TresslinDoc.h"

#include <memory>
#include <new>

namespace {

// Places every entry by its date (no today rule: none of them was typed today) and takes them
// all back if one cannot be placed.
template <class Record> bool Place(CTresslinDoc& doc, const std::vector<Record>& entries) {
    CObList& list = RecordTraits<Record>::List(doc);
    if (!doc.HasRoomFor(list, static_cast<int>(entries.size())))
        return false;
    std::vector<Record*> placed;
    try {
        placed.reserve(entries.size());
        for (const Record& entry : entries) {
            auto pRecord = std::make_unique<Record>(entry);
            InsertAt(list, FindInsertPosition<Record>(list, RecordTraits<Record>::Date(entry)),
                     pRecord.get());
            placed.push_back(pRecord.release());
        }
    } catch (const std::bad_alloc&) {
        for (Record* pRecord : placed) {
            list.RemoveAt(list.Find(pRecord));
            delete pRecord;
        }
        throw;
    }
    return true;
}

} // namespace

bool AddEntries(CTresslinDoc& doc, const std::vector<CTrip>& trips) {
    if (!Place(doc, trips))
        return false;
    if (!trips.empty())
        doc.RecalcTotals();
    return true;
}

bool AddEntries(CTresslinDoc& doc, const std::vector<CExpense>& expenses) {
    if (!Place(doc, expenses))
        return false;
    if (!expenses.empty())
        doc.RecountExpenseTotal();
    return true;
}

bool AddEntries(CTresslinDoc& doc, const std::vector<CMaintenance>& entries) {
    return Place(doc, entries);
}
