#pragma once

#include "data/Expense.h"
#include "data/Maintenance.h"
#include "data/TresslinDoc.h"
#include "data/Trip.h"
#include "platform/core/ObList.h"
#include "platform/core/String.h"

#include <bit>
#include <cstdint>

// What the commands that place, select and edit entries know of each kind of record: the
// document's list that holds it, its date, and when two records hold the same values.
template <class Record> struct RecordTraits;

template <> struct RecordTraits<CTrip> {
    static CObList& List(CTresslinDoc& doc) { return doc.m_tripList; }
    static const CString& Date(const CTrip& trip) { return trip.m_strDate; }
    static bool Same(const CTrip& a, const CTrip& b) {
        return a.m_bComplete == b.m_bComplete && a.m_strDate == b.m_strDate &&
               a.m_strMemo == b.m_strMemo && a.m_lEndMileage == b.m_lEndMileage &&
               a.m_lStartMileage == b.m_lStartMileage && a.m_lTotalMileage == b.m_lTotalMileage;
    }
};

template <> struct RecordTraits<CExpense> {
    static CObList& List(CTresslinDoc& doc) { return doc.m_expenseList; }
    static const CString& Date(const CExpense& expense) { return expense.m_strDate; }
    static bool Same(const CExpense& a, const CExpense& b) {
        // Bit for bit: an amount that reads back equal but is stored otherwise is a change.
        return a.m_strCategory == b.m_strCategory && a.m_strDate == b.m_strDate &&
               a.m_strNotes == b.m_strNotes &&
               std::bit_cast<std::uint32_t>(a.m_fAmount) ==
                   std::bit_cast<std::uint32_t>(b.m_fAmount);
    }
};

template <> struct RecordTraits<CMaintenance> {
    static CObList& List(CTresslinDoc& doc) { return doc.m_maintList; }
    static const CString& Date(const CMaintenance& entry) { return entry.m_strDate; }
    static bool Same(const CMaintenance& a, const CMaintenance& b) {
        return a.m_strDate == b.m_strDate && a.m_strDescription == b.m_strDescription &&
               a.m_lMileage == b.m_lMileage;
    }
};
