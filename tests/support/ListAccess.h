// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/ObList.h"

#include <string>
#include <vector>

// A log list's records as a test reads them: `Record` is the list's kind.

// The dates of a list's records, head to tail.
template <class Record> std::vector<std::string> Dates(const CObList& list) {
    std::vector<std::string> dates;
    for (POSITION pos = list.GetHeadPosition(); pos;)
        dates.push_back(static_cast<const Record*>(list.GetNext(pos))->m_strDate.str());
    return dates;
}

// The record `nIndex` places after the head.
template <class Record> const Record& At(const CObList& list, int nIndex) {
    POSITION pos = list.GetHeadPosition();
    while (nIndex-- > 0)
        list.GetNext(pos);
    return *static_cast<const Record*>(list.GetAt(pos));
}

template <class Record> const Record& Tail(const CObList& list) {
    return *static_cast<const Record*>(list.GetTail());
}
