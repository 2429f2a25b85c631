// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QCborValue>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

class CTresslinDoc;
class CTrip;

// What a change of the log was.
enum class HistoryWhat : std::uint8_t {
    created,        // a new log
    add,            // Log Entry, Expense Entry, Maintenance Entry
    update,         // search and edit
    deletion,       // search and edit's Delete
    import,         // a CSV import
    deleteLast,     // Delete Last Entry
    vehicle,        // vehicle information
    recovery,       // a recovery copy taken in place of the file
    periodClosed,   // entries through a date closed
    periodReopened, // closed entries opened again, with the reason
    undo,
    redo,
    built,          // tresslin-cli build
    changedOutside, // the lists no longer were what the last record says
};

// One entry a change touched: which list, its fields before and after (each a name and its text,
// in the field table's order). No fields before: it was added; none after: it was removed.
struct HistoryEntry {
    using Fields = std::vector<std::pair<QString, QString>>;
    QString list; // "trips", "maintenance", "expenses" or "vehicle"
    Fields before;
    Fields after;
    // A trip entered more than seven days after its date.
    bool bLate = false;
};

// One change on record. The record holds the hash of the one before it, so that a record taken
// out or altered breaks the chain, and the hash of the lists the change left, so that a change
// made outside shows against the last record.
struct HistoryRecord {
    QDateTime when; // local time, with its offset from UTC, to the second
    HistoryWhat what = HistoryWhat::update;
    // Undo and redo: the change's name; reopened: the reason given; outside: what differs.
    QString note;
    std::vector<HistoryEntry> entries;
    QByteArray previous; // SHA-256 of the record before it; empty for the first
    QByteArray lists;    // SHA-256 of the lists after the change
};

// How the lists read differ from what the last record says of them.
struct HistoryOutside {
    // "1 trip differs from its history"
    QString summary;
    // The entries of the lists as read that the history does not know, as they are now.
    std::vector<HistoryEntry> entries;
    // One line for each of those, and for entries the history knows that are gone.
    QStringList lines;
};

// The changes of a log, oldest first, and what reading them found.
struct LogHistory {
    std::vector<HistoryRecord> records;
    // The first record that does not follow the one before it (a record removed or altered);
    // none when the chain holds.
    std::optional<std::size_t> brokenAt;
    // Set when the lists were changed outside TRESSLIN after the last record.
    std::optional<HistoryOutside> outside;

    bool IsEmpty() const { return records.empty(); }
};

// The key the block and JSON give a kind of change ("add", "delete-last"), and back.
QString HistoryWhatKey(HistoryWhat what);
std::optional<HistoryWhat> HistoryWhatFromKey(const QString& key);
// The words a history line uses for it ("Delete Last Entry", "period reopened").
QString HistoryWhatText(HistoryWhat what);

// The record as the block keeps it (a CBOR map, its keys in a fixed order), and its SHA-256,
// which the next record holds.
QCborValue HistoryRecordCbor(const HistoryRecord& record);
QByteArray HistoryRecordHash(const HistoryRecord& record);
// False when `value` is no record.
bool ReadHistoryRecord(const QCborValue& value, HistoryRecord& record);

// The block's history: an array of records. Reading checks the chain.
QCborValue HistoryCbor(const LogHistory& history);
bool ReadHistory(const QCborValue& value, LogHistory& history);
// The first record whose `previous` is not the hash of the one before it.
std::optional<std::size_t> FirstBrokenLink(const std::vector<HistoryRecord>& records);

// Adds `record` after the last one, tied to it.
void AppendHistoryRecord(LogHistory& history, HistoryRecord record);

// The time a change is recorded at: the program's clock, local, with its offset.
QDateTime HistoryNow();
// "01/02/27 14:05"
QString HistoryTimeText(const QDateTime& when);

// One line for the record: its time, what it was, and each entry with its fields before and
// after.
QString HistoryLine(const HistoryRecord& record);
// The line that opens a history that does not start with the log's creation: "history begins
// 01/02/27; earlier entries have no history". Empty when it starts with the creation.
QString HistoryBeginsLine(const LogHistory& history);

// The last record's hash, in full (hex) and as printouts show it (its first 12 hex digits);
// empty when the log has no history.
QString HistoryLastHash(const CTresslinDoc& doc);
QString HistoryShortHash(const CTresslinDoc& doc);

// The names of the fields a history gives an entry of `list`, in their order.
QStringList HistoryFieldNames(const QString& list);

// A trip's fields as a history names them, in the field table's order.
HistoryEntry::Fields TripHistoryFields(const CTrip& trip);

// The vehicle as a history names it: year, make, model, beginning mileage and unit.
HistoryEntry::Fields VehicleFields(const CTresslinDoc& doc);

// A digest of each entry of each list, as the block keeps them beside the history, so that a
// change made outside names the entries it changed.
QCborValue EntryDigests(const CTresslinDoc& doc);
// Compares the lists as read (hashed `listsHash`) with the last record and, when they differ,
// with `digests` (EntryDigests as written), and sets the history's `outside`.
void FindChangesOutside(CTresslinDoc& doc, const QCborValue& digests, const QByteArray& listsHash);

// Entries' times of entry, as the block keeps them: each tied to its entry by its place in its
// list and the digest of its fields. Reading, a tie that fits no entry is dropped.
bool HasEnteredTimes(const CTresslinDoc& doc);
QCborValue EnteredTies(const CTresslinDoc& doc);
bool TakeEnteredTies(CTresslinDoc& doc, const QCborValue& ties);
// Gives the entries `record` added their time of entry, the record's, and marks a trip entered
// more than seven days after its date late. False when it gave none.
bool MarkEntered(CTresslinDoc& doc, HistoryRecord& record);

// The entries that differ between two states of a log. `bVehicle`: the vehicle's fields are
// named even when only the beginning mileage changed (which adding a trip recounts otherwise).
std::vector<HistoryEntry> DiffLogs(const CTresslinDoc& before, const CTresslinDoc& after,
                                   bool bVehicle);
