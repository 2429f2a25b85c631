// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliTestSupport.h"
#include "ExampleJson.h"
#include "support/ExampleLog.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// `root` with the value at `path` (object keys, or array indexes as numbers) replaced, or
// removed when `value` is undefined.
QJsonValue With(const QJsonValue& root, QStringList path, const QJsonValue& value) {
    // The recursion ends here: with no steps left, the new value takes the place of the old one.
    if (path.isEmpty())
        return value;
    const QString step = path.takeFirst();
    bool isIndex = false;
    // A step that reads as a number is always an array index, so an object key made of digits
    // can't be reached. For trips.1.memo the steps are the key trips, index 1 and the key memo.
    // The index must exist in the array.
    const int index = step.toInt(&isIndex);
    if (isIndex) {
        // toArray and toObject give copies, so each level changes its own copy and returns it for
        // the level above to store.
        QJsonArray array = root.toArray();
        array[index] = With(array[index], path, value);
        return array;
    }
    QJsonObject object = root.toObject();
    // The step has been taken off already, so an empty path means that this is the last one, where
    // an undefined value removes the key.
    if (path.isEmpty() && value.isUndefined())
        object.remove(step);
    else
        object[step] = With(object[step], path, value);
    return object;
}

QByteArray LumoVesterWith(const QString& path, const QJsonValue& value) {
    const QJsonValue root = QJsonDocument::fromJson(exampleJson).object();
    return QJsonDocument(With(root, path.split(u'.'), value).toObject()).toJson();
}

// The path is in the dotted form With takes, while the message has the program's own form with
// brackets. A message may be just the start of the text, as it is compared with startsWith.
struct Refusal {
    const char* path;
    QJsonValue value;
    const char* message;
};

// One byte over the limit of 32767. It stands before the table because the table copies it at
// program start, when these constants are set up in the order they are written.
const QString longText(32768, u'x');

// The numbers lie just outside their ranges: 2147483648 is one above the 32-bit maximum,
// -2147483649 one below the minimum, and 65536 one above 65535. 1e39 is beyond a float's largest
// value of about 3.4e38. A plain QJsonValue() is null and gives a wrong type, while Undefined
// takes the field out and gives "missing".
const Refusal refusals[] = {
    {"trips.1.memo", QStringLiteral("Tr\u0101ve"),
     "trips[1].memo: a character has no Windows-1252 byte"},
    {"year", longText, "year: longer than 32767 bytes"},
    {"beginMileage", 2147483648.0, "beginMileage: out of range -2147483648..2147483647"},
    {"maintenance.0.mileage", -2147483649.0, "maintenance[0].mileage: out of range"},
    {"lastTrip.complete", 65536, "lastTrip.complete: out of range 0..65535"},
    {"trips.0.complete", -1, "trips[0].complete: out of range 0..65535"},
    {"trips.0.start", 1.5, "trips[0].start: expected a whole number"},
    {"maintenance.0.mileage", QStringLiteral("730"),
     "maintenance[0].mileage: expected a whole number"},
    {"expenses.0.amount", QStringLiteral("25"), "expenses[0].amount: expected a number or"},
    {"expenseTotal", 1e39, "expenseTotal: out of range for a 32-bit float"},
    {"make", QJsonValue(), "make: expected a string"},
    {"model", QJsonValue(QJsonValue::Undefined), "model: missing"},
    {"lastTrip.memo", QJsonValue(QJsonValue::Undefined), "lastTrip.memo: missing"},
    {"expenses.0.notes", QJsonValue(QJsonValue::Undefined), "expenses[0].notes: missing"},
    {"trips", QJsonObject(), "trips: expected an array"},
    {"maintenance.0", QJsonArray(), "maintenance[0]: expected an object"},
    {"trips.1.miles", 3, "trips[1].miles: unknown field"},
    {"odometer", 3, "odometer: unknown field"},
};

TEST(BuildCommand, RefusesWhatDoesNotFitNamingTheField) {
    const QByteArray oldLog = "an earlier log";
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.path);
        CliFolder folder;
        // An earlier log is there before the build, so the checks below can tell that a refusal
        // neither overwrites nor removes it.
        folder.Put(QStringLiteral("out.log"), oldLog);
        const CliRun run = folder.Build(LumoVesterWith(QString::fromUtf8(r.path), r.value));
        EXPECT_EQ(run.code, exitRefused);
        EXPECT_TRUE(
            run.err.startsWith(folder.Path(QStringLiteral("in.json")).toUtf8() + ": " + r.message))
            << run.err.constData();
        EXPECT_EQ(ReadBytes(folder.Path(QStringLiteral("out.log"))), oldLog);
        // The exact list of names also catches a temporary file left by a save that was broken
        // off.
        EXPECT_EQ(folder.Entries(),
                  QStringList({QStringLiteral("in.json"), QStringLiteral("out.log")}));
    }
}

TEST(BuildCommand, LeavesNoFileBehindWhenRefusing) {
    // Three stages at which the input can fail: a field of the wrong type, JSON that breaks off,
    // and valid JSON whose top level isn't an object.
    const QByteArray cases[] = {
        LumoVesterWith(QStringLiteral("trips.0.end"), QStringLiteral("650")),
        "{\"year\": ",
        "[]",
    };
    for (const QByteArray& json : cases) {
        CliFolder folder;
        const CliRun run = folder.Build(json);
        EXPECT_EQ(run.code, exitRefused) << json.constData();
        EXPECT_FALSE(run.err.isEmpty());
        EXPECT_EQ(folder.Entries(), QStringList(QStringLiteral("in.json")));
    }
}

TEST(BuildCommand, IgnoresLayoutAndDamage) {
    QByteArray json = LumoVesterWith(QStringLiteral("layout"), QStringLiteral("older"));
    json = QJsonDocument(With(QJsonDocument::fromJson(json).object(), {QStringLiteral("damaged")},
                              QJsonObject{{QStringLiteral("error"), QStringLiteral("bad class")}})
                             .toObject())
               .toJson();
    CliFolder folder;
    const CliRun run = folder.Build(json);
    ASSERT_EQ(run.code, exitWhole) << run.err.constData();
    ExpectBuilt(ReadBytes(folder.Path(QStringLiteral("out.log"))), ExampleBytes());
}

// The object table gives out at most 32765 indexes: a class record and 32764 trips fit.
QByteArray TripsJson(int count) {
    QJsonObject root = QJsonDocument::fromJson(exampleJson).object();
    const QJsonValue trip = root[u"trips"][0];
    QJsonArray trips;
    for (int i = 0; i < count; ++i)
        trips.append(trip);
    root[u"trips"] = trips;
    root[u"maintenance"] = QJsonArray();
    root[u"expenses"] = QJsonArray();
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

TEST(BuildCommand, ASaveTheFormatRefusesLeavesTheOldLogWhole) {
    CliFolder folder;
    // The largest log that fits must succeed first: it gives the old file that the failed build
    // has to leave whole.
    ASSERT_EQ(folder.Build(TripsJson(32764)).code, exitWhole);
    const QByteArray saved = ReadBytes(folder.Path(QStringLiteral("out.log")));
    // At 30 bytes for each trip the file must be larger than 982,920 bytes, which shows that the
    // trips were really written.
    EXPECT_GT(saved.size(), 32764 * 30);

    // One trip more passes the field checks and fails only in the save, so the error names no file
    // or field.
    const CliRun run = folder.Build(TripsJson(32765));
    EXPECT_EQ(run.code, exitRefused);
    EXPECT_EQ(run.err, "Unexpected file format.\n");
    EXPECT_EQ(ReadBytes(folder.Path(QStringLiteral("out.log"))), saved);
    EXPECT_EQ(folder.Entries(),
              QStringList({QStringLiteral("in.json"), QStringLiteral("out.log")}));
}

TEST(BuildCommand, ReportsAJsonFileItCannotRead) {
    CliFolder folder;
    const CliRun run = Cli({QStringLiteral("build"), folder.Path(QStringLiteral("none.json")),
                            folder.Path(QStringLiteral("out.log"))});
    EXPECT_EQ(run.code, exitRefused);
    EXPECT_TRUE(run.err.startsWith(folder.Path(QStringLiteral("none.json")).toUtf8() + ": "));
    // The input is read before the output is touched, so no out.log appears.
    EXPECT_TRUE(folder.Entries().isEmpty());
}

TEST(BuildCommand, ReportsASaveTheFileLayerRefuses) {
    CliFolder folder;
    // The JSON is good here and the folder for the log doesn't exist, so the failure comes from
    // the save. The missing folders aren't created.
    const CliRun run =
        Cli({QStringLiteral("build"), folder.Put(QStringLiteral("in.json"), exampleJson),
             folder.Path(QStringLiteral("no/such/dir/out.log"))});
    EXPECT_EQ(run.code, exitRefused);
    EXPECT_FALSE(run.err.isEmpty());
    EXPECT_EQ(folder.Entries(), QStringList(QStringLiteral("in.json")));
}

TEST(CliArguments, ANameThatIsNotUtf8IsRefusedNotReplacedByAnother) {
    CliFolder folder;
    const QByteArray json = QFile::encodeName(folder.Put(QStringLiteral("in.json"), exampleJson));
    const QByteArray log = QFile::encodeName(folder.Path(QStringLiteral("caf"))) + "\xE9.log";
    WriteBytes(QFile::decodeName(log), ExampleBytes()); // under the name it would turn into
    const QList<QByteArray> refused[] = {{"json", log}, {"build", json, log}};
    for (const QList<QByteArray>& args : refused) {
        CliRun run;
        run.code = RunCliArguments(args, run.out, run.err);
        EXPECT_EQ(run.code, exitRefused);
        EXPECT_EQ(run.err, "tresslin-cli: " + log + ": not valid UTF-8; please rename the file\n");
        EXPECT_TRUE(run.out.isEmpty());
    }
    EXPECT_EQ(folder.Entries().size(), 2);
    EXPECT_EQ(ReadBytes(QFile::decodeName(log)), ExampleBytes());

    CliRun run;
    run.code = RunCliArguments(
        {"build", json, QFile::encodeName(folder.Path(QStringLiteral("caf\u00e9.log")))}, run.out,
        run.err);
    EXPECT_EQ(run.code, exitWhole) << run.err.constData();
    ExpectBuilt(ReadBytes(folder.Path(QStringLiteral("caf\u00e9.log"))), ExampleBytes());
}

} // namespace
