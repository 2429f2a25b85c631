// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the fuzz targets' seeds, small files of each shape, into a folder for each target
// (log-reader, round-trip, csv-import, recovery, settings) under the given folder:
//   fuzz-make-seeds fuzz/seeds
#include "support/ExampleLog.h"
#include "support/LogBytes.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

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

// The example with an extension block of each kind of entry: a destination tied to a listed trip,
// a personal trip, the most recent trip's kind, parking and kilometres (docs/log-extension.md).
QByteArray Extended() {
    const QByteArray lists = ExampleBytes();
    const auto text = [](const char* s) { return QCborValue(QByteArray(s)); };
    QCborMap payload;
    payload[QStringLiteral("lists")] = QCryptographicHash::hash(lists, QCryptographicHash::Sha256);
    payload[QStringLiteral("unit")] = QStringLiteral("km");
    payload[QStringLiteral("trips")] =
        QCborArray{QCborMap{{QStringLiteral("at"), 1},
                            {QStringLiteral("date"), text("04/19/94")},
                            {QStringLiteral("start"), 650},
                            {QStringLiteral("end"), 730},
                            {QStringLiteral("destination"), text("Leeds")}}};
    payload[QStringLiteral("other")] =
        QCborArray{QCborMap{{QStringLiteral("kind"), QStringLiteral("personal")},
                            {QStringLiteral("complete"), 1},
                            {QStringLiteral("date"), text("04/19/94")},
                            {QStringLiteral("memo"), text("Shop")},
                            {QStringLiteral("start"), 730},
                            {QStringLiteral("end"), 750},
                            {QStringLiteral("total"), 20}}};
    payload[QStringLiteral("last")] = QCborMap{{QStringLiteral("date"), text("04/19/94")},
                                               {QStringLiteral("start"), 650},
                                               {QStringLiteral("end"), 730},
                                               {QStringLiteral("kind"), QStringLiteral("medical")},
                                               {QStringLiteral("destination"), text("")}};
    payload[QStringLiteral("expenses")] =
        QCborArray{QCborMap{{QStringLiteral("at"), 0},
                            {QStringLiteral("date"), text("04/18/94")},
                            {QStringLiteral("amount"), 0x41C80000},
                            {QStringLiteral("category"), text("Parking")}}};
    const QByteArray cbor = QCborValue(payload).toCbor();
    LogBytes block;
    block.Text("TRSLNEXT").U16(1).I32(static_cast<std::int32_t>(cbor.size())).Raw(cbor);
    return lists + block.bytes() +
           QCryptographicHash::hash(block.bytes(), QCryptographicHash::Sha256);
}

// The example with a history of two records tied in a chain, and a trip's time of entry.
QByteArray WithHistory() {
    const QByteArray lists = ExampleBytes();
    const QByteArray listsHash = QCryptographicHash::hash(lists, QCryptographicHash::Sha256);
    const auto fields = [](const char* name, const char* text) {
        return QCborArray{QCborArray{QString::fromLatin1(name), QString::fromLatin1(text)}};
    };
    const QCborMap first{{QStringLiteral("when"), QStringLiteral("1994-04-18T12:00:00Z")},
                         {QStringLiteral("what"), QStringLiteral("add")},
                         {QStringLiteral("entries"),
                          QCborArray{QCborMap{{QStringLiteral("list"), QStringLiteral("trips")},
                                              {QStringLiteral("after"), fields("memo", "Supplier")},
                                              {QStringLiteral("late"), true}}}},
                         {QStringLiteral("lists"), listsHash}};
    const QCborMap second{
        {QStringLiteral("when"), QStringLiteral("1994-04-19T08:30:00+01:00")},
        {QStringLiteral("what"), QStringLiteral("undo")},
        {QStringLiteral("note"), QStringLiteral("Log Entry")},
        {QStringLiteral("previous"),
         QCryptographicHash::hash(QCborValue(first).toCbor(), QCryptographicHash::Sha256)},
        {QStringLiteral("lists"), listsHash}};
    QCborMap payload;
    payload[QStringLiteral("lists")] = listsHash;
    payload[QStringLiteral("entered")] =
        QCborArray{QCborMap{{QStringLiteral("list"), QStringLiteral("trips")},
                            {QStringLiteral("at"), 1},
                            {QStringLiteral("digest"), QByteArray("\x12\x34\x56\x78", 4)},
                            {QStringLiteral("when"), QStringLiteral("1994-04-18T12:00:00Z")}}};
    payload[QStringLiteral("history")] = QCborArray{first, second};
    payload[QStringLiteral("digests")] = QCborMap{{QStringLiteral("trips"), QByteArray(8, '\x01')}};
    const QByteArray cbor = QCborValue(payload).toCbor();
    LogBytes block;
    block.Text("TRSLNEXT").U16(1).I32(static_cast<std::int32_t>(cbor.size())).Raw(cbor);
    return lists + block.bytes() +
           QCryptographicHash::hash(block.bytes(), QCryptographicHash::Sha256);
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

// A value ahead of the rest of a seed, as the targets' FuzzedDataProvider takes it: a backslash
// doubled, ended by a backslash and one more byte.
QByteArray Lead(QByteArray value, const QByteArray& rest) {
    value.replace('\\', "\\\\");
    return value + "\\;" + rest;
}

struct Seed {
    const char* name;
    QByteArray bytes;
};

std::vector<Seed> Logs() {
    return {
        {"current.log", ExampleBytes()},
        {"empty-lists.log", EmptyLists()},
        {"maintenance.log", OnlyMaintenance()},
        {"expenses.log", OnlyExpenses()},
        {"older.log", OlderLayout()},
        {"cut.log", ExampleBytes().left(0xC4)},
        {"wrong-tags.log", WrongTags()},
        {"bad-schema.log", BadSchema()},
        {"long.log", LongLog()},
        {"extended.log", Extended()},
        {"history.log", WithHistory()},
    };
}

// The round trip takes a first byte of 0 as "read the rest", of 1 as "build from the rest".
std::vector<Seed> RoundTrips() {
    std::vector<Seed> seeds;
    for (const Seed& log : Logs())
        seeds.push_back({log.name, QByteArray(1, '\0') + log.bytes});
    seeds.push_back({"built", QByteArray("\1") + Lead("1994", Lead("Lumo", Lead("Vester", ""))) +
                                  QByteArray(64, '\x5a')});
    return seeds;
}

std::vector<Seed> CsvFiles() {
    return {
        {"trips.csv", "\xEF\xBB\xBF"
                      "Date,Memo,Starting,Ending,Total,Complete\r\n"
                      "1994-04-18,Client visit,500,650,150,Yes\r\n"
                      "04/19/94,\"Supplier, \"\"north\"\"\",650,730,80,No\r\n"},
        {"trips-semicolon.csv", "date;memo;starting;ending;total\n4/20/1994;'=sum;730;740;10\n"},
        {"expenses.csv", "Date,Category,Amount,Notes\r\n1994-05-01,Tolls,2.50,Bridge\r\n"
                         "05/03/94,Parts,10,\"two\r\nlines\"\r\n"},
        {"expenses-1252.csv", "Date;Category;Amount;Notes\n1994-05-01;Caf\xE9;1,50;\x80 note\n"},
        {"maintenance.csv", "Date,Odometer,Description\r\n1994-05-01,730,Tires\r\n"
                            "1994-05-02,731,\"Wipers, front\"\r\n"},
    };
}

std::vector<Seed> RecoveryCopies() {
    return {
        {"log", Lead("log\n/home/user/2026 car.log", ExampleBytes())},
        {"untitled", Lead("untitled\nLOG1", EmptyLists())},
        {"older", Lead("log\n/home/user/old.log", OlderLayout())},
    };
}

std::vector<Seed> SettingsFiles() {
    const QByteArray ini = "[Recent File List]\nFile1=/home/user/trip log.log\n"
                           "File2=/home/user/a=b.log\n\n[Service Intervals]\n"
                           "Interval1=Oil change=5000,6\nInterval2=Inspection=,12\n\n"
                           "[Settings]\nPreviewPages=1\n\n[Tax Rates]\n1994=0.29\n";
    return {
        {"settings.ini", Lead("/home/user/new.log", ini)},
        {"crlf.ini", Lead("/home/user/b.log", QByteArray(ini).replace("\n", "\r\n"))},
        {"line-break", Lead("/home/user/a\nb.log", "; none\n")},
    };
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz-make-seeds FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const std::pair<const char*, std::vector<Seed>> targets[] = {
        {"log-reader", Logs()},         {"round-trip", RoundTrips()},  {"csv-import", CsvFiles()},
        {"recovery", RecoveryCopies()}, {"settings", SettingsFiles()},
    };
    for (const auto& [target, seeds] : targets) {
        const QString name = QString::fromLatin1(target);
        if (!folder.mkpath(name)) {
            std::fprintf(stderr, "%s: cannot make the folder\n", target);
            return 1;
        }
        for (const Seed& seed : seeds) {
            QFile file(folder.filePath(name + u'/' + QString::fromLatin1(seed.name)));
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
                file.write(seed.bytes) != seed.bytes.size()) {
                std::fprintf(stderr, "%s/%s: cannot write\n", target, seed.name);
                return 1;
            }
        }
    }
    return 0;
}
