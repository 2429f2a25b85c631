// Writes the fuzz target's seed logs, one small file of each shape, into the given folder:
//   fuzz-make-seeds fuzz/seeds
#include "support/ExampleLog.h"
#include "support/LogBytes.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <string>

namespace {

// The opening fields shared by the seeds built in this file; 730 is 500 plus 230.
LogBytes Vehicle() {
    LogBytes b;
    b.Str("1994").Str("Lumo").Str("Vester").I32(500).I32(730).I32(230).I32(230).Str("100.00");
    return b;
}

// The three zeros at the end are the record counts of the trip, maintenance and expense lists, in
// that order.
QByteArray EmptyLists() {
    LogBytes b = Vehicle();
    b.Str("$  0.00").F32(0.0f).Trip(0, "", "", 0, 0, 0).U16(0).U16(0).U16(0);
    return b.bytes();
}

QByteArray OnlyMaintenance() {
    LogBytes b = Vehicle();
    b.Str("").F32(0.0f).Trip(0, "05/01/94", "", 730, 0, 0).U16(0);
    b.U16(2).NewClass(0, "CMaintenance").Str("05/01/94").Str("Tires").I32(730);
    // A tag with the high bit set names a class already written, by its index. The class took
    // index 1 and the first record 2, so 0x8001 means another CMaintenance.
    b.U16(0x8001).Str("05/02/94").Str("Wipers").I32(731).U16(0);
    return b.bytes();
}

QByteArray OnlyExpenses() {
    LogBytes b = Vehicle();
    b.Str("    12.50").F32(12.5f).Trip(0, "", "", 0, 0, 0).U16(0).U16(0);
    b.U16(2).NewClass(0, "CExpense").Str("Tolls").Str("05/01/94").Str("Bridge").F32(2.5f);
    // The 300-character note is too long for a one-byte length, and the two amounts, 2.5 and 10,
    // add up to the 12.5 above.
    b.U16(0x8001).Str("Parts").Str("05/03/94").Str(std::string(300, 'n')).F32(10.0f);
    return b.bytes();
}

// Unlike the other seeds, this one has no total as text and float before the last trip, and it
// ends after the trip list, with no counts for maintenance or expenses.
QByteArray OlderLayout() {
    LogBytes b = Vehicle();
    b.Trip(1, "04/19/94", "Supplier", 650, 730, 80);
    b.U16(2).NewClass(1, "CTrip").Trip(1, "04/18/94", "Client visit", 500, 650, 150);
    b.U16(0x8001).Trip(1, "04/19/94", "Supplier", 650, 730, 80);
    return b.bytes();
}

// Tags of the wrong sort and a class of another schema: the readings the mends refuse.
QByteArray WrongTags() {
    LogBytes b = Vehicle();
    b.Str("").F32(0.0f).Trip(0, "", "", 0, 0, 0);
    // Three records are announced. The first is a sound trip, with its class at index 1 and itself
    // at 2. Then 0x0002 refers back to that same trip, and 0x8002 asks for a class at index 2,
    // where the trip is.
    b.U16(3).NewClass(1, "CTrip").Trip(1, "04/18/94", "", 1, 2, 1).U16(0x0002).U16(0x8002);
    return b.bytes();
}

QByteArray BadSchema() {
    LogBytes b = Vehicle();
    // The class record gives CTrip 0 where the other seeds give it 1; the rest is laid out as
    // usual, with one trip and two empty lists.
    b.Str("").F32(0.0f).Trip(0, "", "", 0, 0, 0).U16(1).NewClass(0, "CTrip");
    b.Trip(1, "04/18/94", "", 1, 2, 1).U16(0).U16(0);
    return b.bytes();
}

// Longer than the reader's 64 KiB buffer, with values of every size lying across its edges:
// trips with memos of 0 to 40 bytes, then expenses with notes longer than 255 bytes.
QByteArray LongLog() {
    LogBytes b = Vehicle();
    b.Str("$  0.00").F32(0.0f).Trip(0, "", "", 0, 0, 0);
    constexpr int kTrips = 1800;
    b.U16(kTrips).NewClass(1, "CTrip");
    for (int i = 0; i < kTrips; ++i) {
        // The first record follows its class record directly, so only the later ones need a tag.
        if (i > 0)
            b.U16(0x8001);
        b.Trip(1, "04/18/94", std::string(static_cast<std::size_t>(i % 41), 'm'), i, i + 5, 5);
    }
    b.U16(0);
    constexpr int kExpenses = 40;
    b.U16(kExpenses).NewClass(0, "CExpense");
    for (int i = 0; i < kExpenses; ++i) {
        if (i > 0)
            b.U16(0x8000 + 1802);
        // Notes of 250 to 289 bytes fall on both sides of the length where one byte no longer
        // holds it.
        b.Str("Tolls").Str("04/19/94").Str(std::string(static_cast<std::size_t>(250 + i), 'n'));
        b.F32(1.5f);
    }
    return b.bytes();
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz-make-seeds FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // All the seeds are built in memory before the first file is opened. The cut one is the
    // example log's first 196 bytes (0xC4).
    const struct {
        const char* name;
        QByteArray bytes;
    } seeds[] = {
        {"current.log", ExampleBytes()},
        {"empty-lists.log", EmptyLists()},
        {"maintenance.log", OnlyMaintenance()},
        {"expenses.log", OnlyExpenses()},
        {"older.log", OlderLayout()},
        {"cut.log", ExampleBytes().left(0xC4)},
        {"wrong-tags.log", WrongTags()},
        {"bad-schema.log", BadSchema()},
        {"long.log", LongLog()},
    };
    for (const auto& seed : seeds) {
        QFile file(folder.filePath(QString::fromLatin1(seed.name)));
        // The folder must already exist, as opening a file does not create it. Files of the same
        // name are replaced, and a failure stops the run with the earlier seeds left in place.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(seed.bytes) != seed.bytes.size()) {
            std::fprintf(stderr, "%s: cannot write\n", seed.name);
            return 1;
        }
    }
    return 0;
}
