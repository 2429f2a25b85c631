// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds any bytes to the CSV import of each kind of list, then takes what it gives the way the
// program does: added to a new log, the log written and read back, the list exported and the
// export imported again. The reader must take what the writer wrote, and the second import
// must give the log's entries, every row taken, none changed.
#include "FuzzLog.h"

#include "data/CsvExport.h"
#include "data/CsvImport.h"
#include "data/ImportEntries.h"
#include "data/RecordTraits.h"
#include "data/TresslinDoc.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace {

template <class Record> void ImportExportImport(const QByteArray& csv) {
    const CCsvImport<Record> first = RecordTraits<Record>::ReadCsv(csv, std::nullopt);
    if (!first.strError.isEmpty() || first.nEntries != first.entries.size())
        return; // refused as a whole
    CTresslinDoc doc;
    doc.DeleteContents();
    if (!AddEntries(doc, first.entries))
        return; // more than a log file holds: refused as a whole
    const QByteArray log = StoreLog(doc);
    CTresslinDoc read;
    if (!LoadLog(log, read) || read.m_bDamaged || StoreLog(read) != log)
        Finding();

    const CCsvImport<Record> again =
        RecordTraits<Record>::ReadCsv(ListCsv<Record>(read), std::nullopt);
    if (!again.strError.isEmpty() || !again.refused.empty() ||
        again.entries.size() != first.entries.size())
        Finding();
    std::size_t i = 0;
    for (const Record& entry : Records<Record>(read)) {
        if (!SameFields(entry, again.entries[i++]))
            Finding();
    }
    read.DeleteContents();
    doc.DeleteContents();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray csv(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    ForEachRecordKind([&]<class Record>() { ImportExportImport<Record>(csv); });
    return 0;
}
