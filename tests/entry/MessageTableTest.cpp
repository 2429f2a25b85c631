// SPDX-License-Identifier: GPL-3.0-or-later
#include "EntryFixture.h"
#include "entry/EntryCommands.h"
#include "platform/core/StringTable.h"
#include "resources/EntryDialogs.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using ::testing::ElementsAre;

namespace {

// What the user reads is the table's entry: an edited entry is what shows, and the old text
// comes back when the edit ends.
using MessageTable = EntryTest;

TEST_F(MessageTable, AFileMessageIsTheTablesEntry) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"missing.log"_s);
    {
        // The edit ends with this block, so the first opening reports the swapped text and the
        // second, after the brace, the usual one.
        const CStringReplacement edit(IDP_FAILED_INVALID_PATH, u"No log at %1."_s);
        EXPECT_FALSE(doc.OnOpenDocument(path));
    }
    EXPECT_FALSE(doc.OnOpenDocument(path));
    EXPECT_THAT(messages.Texts(),
                ElementsAre(u"No log at %1."_s.arg(path),
                            path + u"\nCannot find this file.\nPlease verify that the correct path "
                                   "and file name are given."_s));
}

TEST_F(MessageTable, AFieldCheckMessageIsTheTablesEntry) {
    const CStringReplacement edit(IDP_DATE_FORMAT, u"Dates read mm/dd/yy."_s);
    script.Then([&](DialogUser& user) {
        user.Fill(IDC_DATE, u"4/18/94"_s);
        user.Tab();
        EXPECT_THAT(messages.Texts(), ElementsAre(u"Dates read mm/dd/yy."_s));
        user.Esc();
    });
    EXPECT_FALSE(EnterTrip(doc));
}

TEST_F(MessageTable, TheLogsOwnMessageIsTheTablesEntry) {
    // With their class record these trips leave one index free, and a maintenance entry needs two.
    // The %1 becomes the entry count, 32763.
    for (int i = 0; i < 32763; ++i)
        AddTrip("01/01/94", i, i + 1);
    const CStringReplacement edit(IDP_LOG_FULL, u"Full at %1."_s);
    EXPECT_FALSE(EnterMaintenance(doc));
    EXPECT_THAT(messages.Texts(), ElementsAre(u"Full at 32763."_s));
}

} // namespace
