// SPDX-License-Identifier: GPL-3.0-or-later
// The log's round trip: a log read from any bytes, or built from them through the commands'
// own ways of adding entries, is saved, read back and saved again; both saves must give the
// same bytes, and the second reading must take the first save whole.
#include "FuzzLog.h"

#include "data/Expense.h"
#include "data/ImportEntries.h"
#include "data/Maintenance.h"
#include "data/TresslinDoc.h"
#include "data/Trip.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

// Texts of any bytes, of the lengths a log's values may have and beyond a one-byte length.
CString Text(FuzzedDataProvider& fdp) {
    return CString(fdp.ConsumeRandomLengthString(300));
}

std::int32_t Mileage(FuzzedDataProvider& fdp) {
    return fdp.ConsumeIntegral<std::int32_t>();
}

void Build(FuzzedDataProvider& fdp, CTresslinDoc& doc) {
    doc.DeleteContents();
    doc.m_strYear = Text(fdp);
    doc.m_strMake = Text(fdp);
    doc.m_strModel = Text(fdp);
    doc.m_lBeginMileage = Mileage(fdp);
    std::vector<CTrip> trips;
    std::vector<CExpense> expenses;
    std::vector<CMaintenance> services;
    while (fdp.remaining_bytes() > 0) {
        switch (fdp.ConsumeIntegralInRange(0, 2)) {
        case 0: {
            CTrip trip;
            trip.m_strDate = Text(fdp);
            trip.m_strMemo = Text(fdp);
            trip.m_lStartMileage = Mileage(fdp);
            trip.m_lEndMileage = Mileage(fdp);
            trip.m_lTotalMileage = Mileage(fdp);
            trip.m_bComplete = fdp.ConsumeIntegral<std::uint16_t>();
            trips.push_back(trip);
            break;
        }
        case 1: {
            CExpense expense;
            expense.m_strCategory = Text(fdp);
            expense.m_strDate = Text(fdp);
            expense.m_strNotes = Text(fdp);
            expense.m_fAmount = fdp.ConsumeFloatingPoint<float>();
            expenses.push_back(expense);
            break;
        }
        default: {
            CMaintenance service;
            service.m_strDate = Text(fdp);
            service.m_strDescription = Text(fdp);
            service.m_lMileage = Mileage(fdp);
            services.push_back(service);
            break;
        }
        }
    }
    AddEntries(doc, trips);
    AddEntries(doc, expenses);
    AddEntries(doc, services);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    CTresslinDoc doc;
    // The first byte chooses: a reading of the rest, or a log built from it.
    if ((data[0] & 1) == 0) {
        if (!LoadLog(data + 1, size - 1, doc) || doc.m_bDamaged)
            return 0;
    } else {
        FuzzedDataProvider fdp(data + 1, size - 1);
        Build(fdp, doc);
    }
    const QByteArray saved = StoreLog(doc);
    CTresslinDoc read;
    if (!LoadLog(saved, read) || read.m_bDamaged || StoreLog(read) != saved)
        Finding();
    read.DeleteContents();
    doc.DeleteContents();
    return 0;
}
