// SPDX-License-Identifier: GPL-3.0-or-later
#include "SearchFixture.h"
#include "resources/EntryDialogs.h"
#include "resources/SearchDialogs.h"
#include "search/SearchCommands.h"

#include <QPushButton>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

const QString integerMessage = u"Please enter an integer."_s;

// Starts each test with three entries in date order, at indexes 0 to 2.
class MaintSearch : public SearchTest<SearchMaintenance> {
protected:
    MaintSearch() {
        AddMaintenance("01/10/94", 1000, "oil");
        AddMaintenance("03/01/94", 3000, "brakes");
        AddMaintenance("05/20/94", 5000, "tires");
    }
};

TEST_F(MaintSearch, DialogDefaultButtonAndDescriptionLines) {
    Run([&](DialogUser& user) {
        EXPECT_EQ(user.Dialog().windowTitle(), u"Search and Edit Maintenance"_s);
        EXPECT_TRUE(qobject_cast<QPushButton*>(user.Item(IDC_SEARCH))->isDefault());
        user.Type(u"03/01/94"_s);
        user.Enter();
        EXPECT_EQ(user.Text(IDC_DESCRIPTION), u"brakes"_s);
        user.Click(IDC_DESCRIPTION);
        user.Key(Qt::Key_End, Qt::ControlModifier);
        user.Enter();
        EXPECT_EQ(user.Text(IDC_DESCRIPTION), u"brakes\n"_s);
        EXPECT_FALSE(user.Ended());
        messages.Answer(IDNO);
        user.Click(IDCANCEL);
    });
    EXPECT_THAT(messages.Texts(), ElementsAre(askUpdate));
}

TEST_F(MaintSearch, ClearingKeepsTheMileageShown) {
    Run([&](DialogUser& user) {
        // No entry has this date, so the last one before it is shown, and both date fields take
        // its date.
        Search(user, u"03/15/94"_s);
        EXPECT_EQ(user.Text(IDC_SEARCHDATE), u"03/01/94"_s);
        EXPECT_EQ(user.Text(IDC_MAINTDATE), u"03/01/94"_s);
        EXPECT_EQ(user.Text(IDC_MILEAGE), u"3000"_s);

        // Nothing is dated this early, so no entry is current and the dates and description are
        // emptied. The 3000 still shown belongs to the entry seen before.
        Search(user, u"01/01/94"_s);
        EXPECT_EQ(Current(user), -1);
        for (int nID : {int(IDC_SEARCHDATE), int(IDC_MAINTDATE), int(IDC_DESCRIPTION)})
            EXPECT_EQ(user.Text(nID), u""_s);
        EXPECT_EQ(user.Text(IDC_MILEAGE), u"3000"_s);
        user.Click(IDCANCEL);
    });
    doc.DeleteContents();
    // With a single entry, deleting it leaves nothing to show, which is the other way to reach
    // cleared fields. The mileage stays here too.
    AddMaintenance("01/10/94", 1000, "oil");
    Run([&](DialogUser& user) {
        Search(user, u"01/10/94"_s);
        user.Click(IDC_DELETE);
        EXPECT_EQ(user.Text(IDC_DESCRIPTION), u""_s);
        EXPECT_EQ(user.Text(IDC_MILEAGE), u"1000"_s);
        user.Click(IDOK);
    });
    EXPECT_TRUE(doc.m_maintList.IsEmpty());
    EXPECT_THAT(messages.Texts(), IsEmpty());
}

// The search date is read before the mileage: a refused mileage does not keep Search from the
// date just typed, but it stops Update and OK.
TEST_F(MaintSearch, BadMileageStopsUpdateButNotSearch) {
    Run([&](DialogUser& user) {
        user.Fill(IDC_MILEAGE, u"abc"_s);
        Search(user, u"05/20/94"_s);
        EXPECT_THAT(messages.Texts(), ElementsAre(integerMessage));
        EXPECT_EQ(user.Text(IDC_DESCRIPTION), u"tires"_s);

        user.Fill(IDC_DESCRIPTION, u"new tires"_s);
        user.Fill(IDC_MILEAGE, u"5,000"_s);
        user.Click(IDC_UPDATE);
        messages.Answer(IDYES);
        user.Click(IDOK);
        EXPECT_THAT(messages.Texts(),
                    ElementsAre(integerMessage, integerMessage, askUpdate, integerMessage));
        EXPECT_FALSE(user.Ended());
        messages.Answer(IDNO);
        user.Click(IDCANCEL);
    });
    EXPECT_EQ(At<CMaintenance>(doc.m_maintList, 2).m_strDescription, "tires");
}

TEST_F(MaintSearch, UpdateStoresTheEntryDateInDateOrder) {
    Run([&](DialogUser& user) {
        Search(user, u"05/20/94"_s);
        // The month and day lack their leading zeros. After the refusal the entry is still
        // current, so the corrected Update below needs no new search.
        user.Fill(IDC_MAINTDATE, u"5/1/94"_s);
        user.Click(IDC_UPDATE);
        EXPECT_THAT(messages.Texts(), ElementsAre(dateMessage));
        EXPECT_EQ(user.FocusID(), IDC_MAINTDATE);

        user.Fill(IDC_MAINTDATE, u"02/01/94"_s);
        user.Fill(IDC_MILEAGE, u"2000"_s);
        user.Click(IDC_UPDATE);
        // 02/01/94 falls between the other two entries, so this one moves from index 2 to 1 and
        // stays current.
        EXPECT_EQ(Current(user), 1);
        user.Click(IDOK);
    });
    EXPECT_THAT(Dates<CMaintenance>(doc.m_maintList),
                ElementsAre("01/10/94", "02/01/94", "03/01/94"));
    EXPECT_EQ(At<CMaintenance>(doc.m_maintList, 1).m_lMileage, 2000);
    EXPECT_EQ(At<CMaintenance>(doc.m_maintList, 1).m_strDescription, "tires");
}

TEST_F(MaintSearch, SearchAndUpdateGoInCalendarOrderOverAYearEnd) {
    doc.DeleteContents();
    AddMaintenance("12/20/94", 5000, "a");
    AddMaintenance("12/28/94", 5500, "b");
    AddMaintenance("01/03/95", 6000, "c");
    Run([&](DialogUser& user) {
        Search(user, u"01/03/95"_s);
        EXPECT_EQ(user.Text(IDC_DESCRIPTION), u"c"_s);
        // Falls between the two December entries, so the earlier one, "a", is found. Its new date
        // in January 1995 then takes it from index 0 to the end. By text, the January dates would
        // sort before December.
        Search(user, u"12/24/94"_s);
        EXPECT_EQ(user.Text(IDC_DESCRIPTION), u"a"_s);
        user.Fill(IDC_MAINTDATE, u"01/10/95"_s);
        user.Click(IDC_UPDATE);
        EXPECT_EQ(Current(user), 2);
        user.Click(IDOK);
    });
    EXPECT_THAT(Dates<CMaintenance>(doc.m_maintList),
                ElementsAre("12/28/94", "01/03/95", "01/10/95"));
    EXPECT_THAT(messages.Texts(), IsEmpty());
}

} // namespace
