// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/Profile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A settings file as a user's editor or an older copy left it; each file gets its own name, as
// settings of one name are cached by the process.
class ProfileFile : public ::testing::Test {
protected:
    QString Plant(const QByteArray& text) {
        QString path = dir.filePath(QString::number(nFiles++) + u".ini"_s);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return path;
    }
    static QByteArray Bytes(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Changes one entry, as the program does at exit; the file's bytes after.
    static QByteArray Rewritten(const QString& path, const QString& value) {
        {
            CProfile profile(path);
            profile.WriteProfileString(u"Recent File List"_s, u"File1"_s, value);
            EXPECT_TRUE(profile.Flush());
        }
        return Bytes(path);
    }

    QTemporaryDir dir;
    int nFiles = 0;
};

// What a file holds is read as written, is kept by a change to another entry, and the file
// then reads back to the same: names that could not be written back are left out.
TEST_F(ProfileFile, ReadsWhatItCanWriteBackAndKeepsIt) {
    const struct {
        const char* why;
        QByteArray text;
        QString section, entry, value;
    } cases[] = {
        {"blanks in names and values", "[Tax Rates]\n 1994 = 0.29 \n", u"Tax Rates"_s, u"1994"_s,
         u" 0.29 "_s},
        {"carriage returns at a line's end", "[S]\r\nk=v\r\r\n", u"S"_s, u"k"_s, u"v"_s},
        {"an equals sign in the value", "[S]\nk=a=b\n", u"S"_s, u"k"_s, u"a=b"_s},
        {"a section with a slash", "[S/T]\nk=v\n", u"S/T"_s, u"k"_s, QString()},
        {"a key of blanks", "[S]\n  =v\n", u"S"_s, u"  "_s, QString()},
    };
    for (const auto& c : cases) {
        const QString path = Plant(c.text);
        EXPECT_EQ(CProfile(path).GetProfileString(c.section, c.entry), c.value) << c.why;
        const QByteArray once = Rewritten(path, u"/home/user/car.log"_s);
        const QString copy = Plant(once);
        EXPECT_EQ(CProfile(copy).GetProfileString(c.section, c.entry), c.value) << c.why;
        EXPECT_EQ(Rewritten(copy, u"/home/user/car.log"_s).toStdString(), once.toStdString())
            << c.why;
    }
}

// Such a value once came back with a blank in place of its line break: another file's name.
TEST_F(ProfileFile, AValueWithALineBreakIsNotKept) {
    for (const QString& value : {u"/home/user/a\nb.log"_s, u"/home/user/a\rb.log"_s}) {
        const QString path = Plant("[Recent File List]\nFile1=/home/user/old.log\n");
        const QByteArray text = Rewritten(path, value);
        EXPECT_FALSE(text.contains("File1")) << text.toStdString();
        EXPECT_EQ(CProfile(Plant(text)).GetProfileString(u"Recent File List"_s, u"File1"_s),
                  QString());
    }
}

} // namespace
