// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds any bytes to the settings file's reading, then changes one setting (a recent file of
// any text) as the program does at exit. What the file then holds must read back: the value
// written, or nothing where the file cannot hold it, the service intervals read before, and a
// second write of the same change gives the same file.
#include "FuzzLog.h"

#include "data/ServiceDue.h"
#include "platform/core/Profile.h"

#include <QFile>
#include <QTemporaryDir>

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>

namespace {

const QString section = QStringLiteral("Recent File List");
const QString entry = QStringLiteral("File1");

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A new name for every file: settings of one name are cached by the process, and a cached
// reading would hide what the file holds.
QString NewPath(const QByteArray& bytes) {
    static QTemporaryDir folder;
    static int nFile = 0;
    const QString path = folder.filePath(QString::number(nFile++) + QStringLiteral(".ini"));
    QFile file(path);
    if (!folder.isValid() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        Finding();
    return path;
}

bool SameIntervals(const std::vector<CServiceInterval>& a, const std::vector<CServiceInterval>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
        return x.strName == y.strName && x.lMiles == y.lMiles && x.nMonths == y.nMonths;
    });
}

// Writes `value` into the settings at `path`; the file's bytes after.
QByteArray Change(const QString& path, const QString& value) {
    {
        CProfile profile(path);
        profile.WriteProfileString(section, entry, value);
        if (!profile.Flush())
            Finding();
    }
    const QByteArray bytes = Bytes(path);
    QFile::remove(path);
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider fdp(data, size);
    const QString value = QString::fromStdString(fdp.ConsumeRandomLengthString(300));
    const QByteArray planted = QByteArray::fromStdString(fdp.ConsumeRemainingBytesAsString());

    const QString first = NewPath(planted);
    const std::vector<CServiceInterval> intervals = ReadServiceIntervals(CProfile(first));
    const QByteArray written = Change(first, value);

    const QString second = NewPath(written);
    const QString stored = CProfile(second).GetProfileString(section, entry);
    const bool bLineBreak = value.contains(u'\n') || value.contains(u'\r');
    if (stored != (bLineBreak ? QString() : value) ||
        !SameIntervals(ReadServiceIntervals(CProfile(second)), intervals) ||
        Change(second, value) != written)
        Finding();
    return 0;
}
