// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenchLogs.h"

#include "data/Expense.h"
#include "data/Maintenance.h"
#include "data/TresslinDoc.h"
#include "data/Trip.h"
#include "platform/core/Archive.h"
#include "platform/core/MemFile.h"

#include <cstdint>

namespace {

const char* const categories[] = {"Gas & Oil",  "Tires",     "Tolls", "License/Registration",
                                  "Inspection", "Insurance", "Parts", "Repairs",
                                  "Other"};

// A year here is 12 months of 28 days, 336 in all, so every day number from 0 up gives a real
// date. Day 365 becomes 02/02/95; the years run from 94 to 99 and then start over.
CString Date(int day) {
    CString date;
    date.Format("%02d/%02d/%02d", day / 28 % 12 + 1, day % 28 + 1, 94 + day / 336 % 6);
    return date;
}

void AddTrips(CTresslinDoc& doc, int count) {
    std::int32_t mileage = 12000;
    for (int i = 0; i < count; ++i) {
        const std::int32_t total = 5 + i % 90;
        doc.m_tripList.AddTail(new CTrip(Date(i), mileage, mileage + total, total,
                                         i % 3 ? CString("Client visit") : CString("Depot")));
        // The next trip starts at the mileage where this one ended.
        mileage += total;
    }
    doc.m_lastTrip.Set(Date(count), mileage, 0, 0, CString("Depot"));
}

void AddExpenses(CTresslinDoc& doc, int count, int every) {
    for (int i = 0; i < count; ++i)
        doc.m_expenseList.AddTail(new CExpense(CString(categories[i % 9]), Date(i * every),
                                               CString("Fill-up at the corner station"),
                                               20.0f + static_cast<float>(i % 17) * 1.25f));
}

void AddMaintenance(CTresslinDoc& doc, int count, int every) {
    for (int i = 0; i < count; ++i)
        doc.m_maintList.AddTail(
            new CMaintenance(Date(i * every), CString("Oil change"), 12000 + i * every * 40));
}

void Vehicle(CTresslinDoc& doc) {
    doc.m_strYear = CString("1994");
    doc.m_strMake = CString("Lumo");
    doc.m_strModel = CString("Vester");
    doc.m_lBeginMileage = 12000;
}

} // namespace

void FillLargestLog(CTresslinDoc& doc) {
    Vehicle(doc);
    AddTrips(doc, 10921);
    AddMaintenance(doc, 10921, 1);
    // One fewer than the other two lists: 10,921 + 10,921 + 10,920 makes the 32,762 records.
    AddExpenses(doc, 10920, 1);
    doc.RecalcTotals();
}

void FillYearLog(CTresslinDoc& doc) {
    Vehicle(doc);
    AddTrips(doc, 365);
    AddMaintenance(doc, 4, 91);
    AddExpenses(doc, 52, 7);
    doc.RecalcTotals();
}

QByteArray SavedBytes(CTresslinDoc& doc) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    doc.Serialize(ar);
    // Closing first sends what the archive still buffers to the file.
    ar.Close();
    return file.GetData();
}
