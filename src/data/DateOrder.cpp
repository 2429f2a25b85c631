// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/DateOrder.h"

#include <algorithm>
#include <cstddef>
#include <new>
#include <optional>

namespace {

struct Arrival {
    OrderedDate date;
    CObject* pRecord;
};

// Whether every date of the list and of the batch compares in one order: all of them in
// calendar form (compared by year, month, day) or none (compared as texts). A mix may compare
// in a circle (05/00/00 before 12/31/94 as texts, 12/31/94 before 01/01/95 by the calendar,
// 01/01/95 before 05/00/00 as texts), and then only placing one at a time gives the same list.
bool OneOrder(const CObList& list, const std::vector<Arrival>& batch, RecordDate dateOf,
              const YearWindow& years) {
    bool bForms = false;
    bool bTexts = false;
    const auto note = [&](bool bForm) { (bForm ? bForms : bTexts) = true; };
    for (const Arrival& arrival : batch)
        note(arrival.date.form.has_value());
    for (POSITION pos = list.GetHeadPosition(); pos && !(bForms && bTexts);)
        note(HasCalendarForm(dateOf(*list.GetNext(pos)), years));
    return !(bForms && bTexts);
}

} // namespace

POSITION FindInsertPosition(const CObList& list, const CString& date, RecordDate dateOf,
                            POSITION skip) {
    const YearWindow years = TwoDigitYears();
    const OrderedDate key(date, years);
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        const POSITION here = pos;
        const CString& listed = dateOf(*list.GetNext(pos));
        if (here != skip && CompareDates(OrderedDate(listed, years), key) > 0)
            return here;
    }
    return nullptr;
}

void PlaceInDateOrder(CObList& list, std::span<CObject* const> records, RecordDate dateOf) {
    const YearWindow years = TwoDigitYears();
    std::vector<Arrival> batch;
    batch.reserve(records.size());
    for (CObject* pRecord : records)
        batch.push_back({OrderedDate(dateOf(*pRecord), years), pRecord});
    std::vector<POSITION> placed;
    placed.reserve(records.size());
    const auto place = [&](POSITION before, CObject* pRecord) {
        placed.push_back(InsertAt(list, before, pRecord));
    };
    try {
        if (!OneOrder(list, batch, dateOf, years)) {
            for (const Arrival& arrival : batch)
                place(FindInsertPosition(list, arrival.date.text, dateOf), arrival.pRecord);
            return;
        }
        // Placed one at a time, a record goes before the first listed one dated after it: that
        // is the first one dated after all before it. So the batch, in date order (equal dates
        // in the order given), goes in before each such record up to its date, the rest at the
        // end; a listed record of the same date stays before the new one.
        std::stable_sort(batch.begin(), batch.end(), [](const Arrival& a, const Arrival& b) {
            return CompareDates(a.date, b.date) < 0;
        });
        std::size_t next = 0;
        std::optional<OrderedDate> latest;
        for (POSITION pos = list.GetHeadPosition(); pos && next < batch.size();) {
            const POSITION here = pos;
            OrderedDate date(dateOf(*list.GetNext(pos)), years);
            if (latest && CompareDates(date, *latest) <= 0)
                continue;
            for (; next < batch.size() && CompareDates(batch[next].date, date) < 0; ++next)
                place(here, batch[next].pRecord);
            latest = std::move(date);
        }
        for (; next < batch.size(); ++next)
            place(nullptr, batch[next].pRecord);
    } catch (const std::bad_alloc&) {
        for (POSITION pos : placed)
            list.RemoveAt(pos);
        throw;
    }
}
