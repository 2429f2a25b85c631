// SPDX-License-Identifier: GPL-3.0-or-later
#include "OpenSaveFixture.h"
#include "platform/core/Exceptions.h"

namespace {

void AddTrips(CTresslinDoc& doc, int n) {
    for (int i = 0; i < n; ++i)
        doc.m_tripList.AddTail(new CTrip("01/01/95", i, i + 1, 1, ""));
}

// Whether the log can be written as it is, by the writer itself.
bool Writes(CTresslinDoc& doc) {
    try {
        Save(doc);
        return true;
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::badIndex);
        return false;
    }
}

// A log file takes 32765 indexes: one for each entry and one for the kind of each list that has
// any. Each case is a log at that limit or one short of it; one more entry in each list must be
// refused exactly when the writer would refuse it.
TEST(FullLog, RoomForOneMoreEntryIsWhatTheWriterTakes) {
    const struct {
        int nTrips, nMaint, nExpenses;
        bool roomForTrip, roomForMaint, roomForExpense;
    } cases[] = {
        {32764, 0, 0, false, false, false}, {32763, 0, 0, true, false, false},
        {32762, 0, 0, true, true, true},    {32760, 1, 1, false, false, false},
        {32759, 1, 1, true, true, true},    {0, 32762, 1, false, false, false},
        {0, 32761, 1, false, true, true},   {0, 0, 0, true, true, true},
    };
    for (const auto& c : cases) {
        const std::string name = std::to_string(c.nTrips) + " trips, " + std::to_string(c.nMaint) +
                                 " maintenance, " + std::to_string(c.nExpenses) + " expenses";
        const struct {
            bool room;
            CObList CTresslinDoc::*list;
        } lists[] = {{c.roomForTrip, &CTresslinDoc::m_tripList},
                     {c.roomForMaint, &CTresslinDoc::m_maintList},
                     {c.roomForExpense, &CTresslinDoc::m_expenseList}};
        for (const auto& l : lists) {
            CTresslinDoc doc;
            AddTrips(doc, c.nTrips);
            for (int i = 0; i < c.nMaint; ++i)
                doc.m_maintList.AddTail(new CMaintenance("01/01/95", "", i));
            for (int i = 0; i < c.nExpenses; ++i)
                doc.m_expenseList.AddTail(new CExpense("Tolls", "01/01/95", "", 1.0f));
            EXPECT_EQ(doc.GetEntryCount(), c.nTrips + c.nMaint + c.nExpenses) << name;
            EXPECT_TRUE(doc.FitsInFile()) << name;
            EXPECT_EQ(doc.HasRoomFor(doc.*l.list), l.room) << name;

            if (l.list == &CTresslinDoc::m_tripList)
                AddTrips(doc, 1);
            else if (l.list == &CTresslinDoc::m_maintList)
                doc.m_maintList.AddTail(new CMaintenance("01/01/95", "", 0));
            else
                doc.m_expenseList.AddTail(new CExpense("Tolls", "01/01/95", "", 1.0f));
            EXPECT_EQ(doc.FitsInFile(), l.room) << name;
            EXPECT_EQ(Writes(doc), l.room) << name;
        }
    }
}

TEST_F(OpenSaveTest, ALogTooBigForItsFileOpensAndSaysItCannotBeSaved) {
    // Older programs wrote no such file, but the reader has no limit and a file can be made.
    LogBytes bytes;
    bytes.Str("1995").Str("Lumo").Str("Vester").I32(0).I32(32765).I32(32765).I32(32765);
    bytes.Str("100.00").Str("$      0.00").F32(0.0f).Trip(1, "01/01/95", "", 32764, 32765, 1);
    bytes.U16(32765).NewClass(1, "CTrip").Trip(1, "01/01/95", "", 0, 1, 1);
    for (int i = 1; i < 32765; ++i)
        bytes.U16(0x8001).Trip(1, "01/01/95", "", i, i + 1, 1);
    bytes.U16(0).U16(0);
    const QString path = Path(QStringLiteral("big.log"));
    WriteAll(path, bytes);

    CTresslinDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(path));
    EXPECT_EQ(doc.m_tripList.GetCount(), 32765);
    EXPECT_FALSE(doc.FitsInFile());
    EXPECT_EQ(Messages(), QStringList{path + QStringLiteral("\nThis log holds 32765 entries, more "
                                                            "than a log file can: it can be read "
                                                            "and printed but not saved. Start a "
                                                            "new log for the new year.")});
}

} // namespace
