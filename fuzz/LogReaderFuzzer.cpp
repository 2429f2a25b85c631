// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds any bytes to the log document's reading, as opening a log does, through a file held in
// memory, the extension block after the lists included. Beyond the sanitizers it checks what a
// reading that succeeds may leave: every listed record of its list's kind, none listed twice, and
// a block that could not be read kept for the next save byte for byte.
#include "FuzzLog.h"

#include "data/Expense.h"
#include "data/Maintenance.h"
#include "data/TresslinDoc.h"
#include "data/Trip.h"

#include <cstddef>
#include <cstdint>
#include <unordered_set>

namespace {

void CheckList(const CObList& list, const CRuntimeClass* kind,
               std::unordered_set<const CObject*>& seen) {
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        const CObject* record = list.GetNext(pos);
        if (record == nullptr || !record->IsKindOf(kind) || !seen.insert(record).second)
            Finding();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CTresslinDoc doc;
    if (!LoadLog(data, size, doc))
        return 0;
    std::unordered_set<const CObject*> seen{&doc.m_lastTrip};
    CheckList(doc.m_tripList, RUNTIME_CLASS(CTrip), seen);
    CheckList(doc.m_maintList, RUNTIME_CLASS(CMaintenance), seen);
    CheckList(doc.m_expenseList, RUNTIME_CLASS(CExpense), seen);
    CheckList(doc.m_otherTripList, RUNTIME_CLASS(CTrip), seen);
    // A block that could not be read goes back byte for byte.
    const LogExtension::Reading reading = doc.m_extension.reading;
    if ((reading == LogExtension::Reading::damaged ||
         reading == LogExtension::Reading::unknownVersion) &&
        !StoreLog(doc).endsWith(doc.m_extension.kept))
        Finding();
    // A history read goes back whole: the same records, the chain holding or broken where it was.
    if (reading == LogExtension::Reading::read || reading == LogExtension::Reading::listsChanged) {
        CTresslinDoc again;
        if (!LoadLog(StoreLog(doc), again) ||
            again.History().records.size() != doc.History().records.size() ||
            again.History().brokenAt != doc.History().brokenAt ||
            HistoryLastHash(again) != HistoryLastHash(doc))
            Finding();
    }
    doc.DeleteContents();
    return 0;
}
