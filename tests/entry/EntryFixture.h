#pragma once

#include "data/Expense.h"
#include "data/Maintenance.h"
#include "data/TresslinDoc.h"
#include "data/Trip.h"
#include "entry/RecordAllocation.h"
#include "support/FixedToday.h"
#include "support/MessageRecorder.h"
#include "support/ModalScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The dates of a list's records, head to tail.
template <class Record> std::vector<std::string> Dates(const CObList& list) {
    std::vector<std::string> dates;
    for (POSITION pos = list.GetHeadPosition(); pos;)
        dates.push_back(static_cast<const Record*>(list.GetNext(pos))->m_strDate.str());
    return dates;
}

template <class Record> const Record& Tail(const CObList& list) {
    return *static_cast<const Record*>(list.GetTail());
}

// A log, the user's script, the messages shown, and a day that stays the same.
class EntryTest : public ::testing::Test {
protected:
    ~EntryTest() override { RecordAllocation::FailAllocation(0); }

    void AddTrip(const char* date, std::int32_t lStart, std::int32_t lEnd) {
        doc.m_tripList.AddTail(new CTrip(date, lStart, lEnd, lEnd - lStart, ""));
    }

    FixedToday today;
    CTresslinDoc doc;
    MessageRecorder messages;
    ModalScript script;
};
