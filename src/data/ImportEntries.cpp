// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/ImportEntries.h"

#include "data/DateOrder.h"
#include "data/MessageNumbers.h"
#include "data/RecordTraits.h"
#include "data/TresslinDoc.h"
#include "data/TripKinds.h"
#include "platform/core/StringTable.h"

#include <memory>
#include <set>
#include <type_traits>

namespace {

// Places the entries by their dates (no today rule: none of them was typed today), all of them
// or, when one cannot be placed, none.
template <class Record>
bool Place(CTresslinDoc& doc, const std::vector<Record>& entries, CObList& list) {
    if (!doc.HasRoomFor(list, static_cast<int>(entries.size())))
        return false;
    std::vector<std::unique_ptr<Record>> owned;
    owned.reserve(entries.size());
    for (const Record& entry : entries)
        owned.push_back(std::make_unique<Record>(entry));
    std::vector<CObject*> records;
    records.reserve(owned.size());
    for (const auto& pRecord : owned)
        records.push_back(pRecord.get());
    PlaceInDateOrder(list, records, DateOfRecord<Record>());
    for (auto& pRecord : owned)
        (void)pRecord.release();
    return true;
}

} // namespace

// Each trip goes to the list of its kind: all of them, or none when one list has no room.
bool AddEntries(CTresslinDoc& doc, const std::vector<CTrip>& trips) {
    std::vector<CTrip> business;
    std::vector<CTrip> others;
    for (const CTrip& trip : trips)
        (trip.m_kind == TripKind::business ? business : others).push_back(trip);
    if (!doc.HasRoomFor(TripListOf(doc, TripKind::personal), static_cast<int>(others.size())) ||
        !Place(doc, business, TripListOf(doc, TripKind::business)) ||
        !Place(doc, others, TripListOf(doc, TripKind::personal)))
        return false;
    if (!trips.empty())
        doc.RecalcTotals();
    return true;
}

bool AddEntries(CTresslinDoc& doc, const std::vector<CExpense>& expenses) {
    if (!Place(doc, expenses, RecordTraits<CExpense>::List(doc)))
        return false;
    if (!expenses.empty())
        doc.RecountExpenseTotal();
    return true;
}

bool AddEntries(CTresslinDoc& doc, const std::vector<CMaintenance>& entries) {
    return Place(doc, entries, RecordTraits<CMaintenance>::List(doc));
}

template <class Record>
std::vector<bool> FindKnown(const CTresslinDoc& doc, const std::vector<Record>& entries) {
    using Key = decltype(RecordTraits<Record>::ImportKey(std::declval<const Record&>()));
    std::set<Key> logged;
    // A trip of any kind is in the log already, not only one of the business list.
    if constexpr (std::is_same_v<Record, CTrip>) {
        for (const CTrip* pTrip : TripsOfEveryKind(doc))
            logged.insert(RecordTraits<CTrip>::ImportKey(*pTrip));
    } else {
        for (const Record& record : Records<Record>(doc))
            logged.insert(RecordTraits<Record>::ImportKey(record));
    }
    std::vector<bool> known;
    known.reserve(entries.size());
    for (const Record& entry : entries)
        known.push_back(logged.contains(RecordTraits<Record>::ImportKey(entry)));
    return known;
}

template <class Record>
std::vector<Record> LeaveOutKnown(const std::vector<Record>& entries,
                                  const std::vector<bool>& known) {
    std::vector<Record> fresh;
    fresh.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!known[i])
            fresh.push_back(entries[i]);
    }
    return fresh;
}

template <class Record> QString NoRoomMessage(const CTresslinDoc& doc, std::size_t nEntries) {
    return LoadResourceString(IDP_IMPORT_NO_ROOM)
        .arg(GroupedCount(static_cast<std::int64_t>(nEntries)))
        .arg(QLatin1StringView(nEntries == 1 ? RecordTraits<Record>::one
                                             : RecordTraits<Record>::many))
        .arg(GroupedCount(doc.RoomFor(RecordTraits<Record>::List(doc))));
}

template std::vector<bool> FindKnown(const CTresslinDoc&, const std::vector<CTrip>&);
template std::vector<CTrip> LeaveOutKnown(const std::vector<CTrip>&, const std::vector<bool>&);
template QString NoRoomMessage<CTrip>(const CTresslinDoc&, std::size_t);
template std::vector<bool> FindKnown(const CTresslinDoc&, const std::vector<CExpense>&);
template std::vector<CExpense> LeaveOutKnown(const std::vector<CExpense>&,
                                             const std::vector<bool>&);
template QString NoRoomMessage<CExpense>(const CTresslinDoc&, std::size_t);
template std::vector<bool> FindKnown(const CTresslinDoc&, const std::vector<CMaintenance>&);
template std::vector<CMaintenance> LeaveOutKnown(const std::vector<CMaintenance>&,
                                                 const std::vector<bool>&);
template QString NoRoomMessage<CMaintenance>(const CTresslinDoc&, std::size_t);
