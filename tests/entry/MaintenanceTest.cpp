// SPDX-License-Identifier: GPL-3.0-or-later
#include "EntryFixture.h"
#include "entry/EntryCommands.h"
#include "resources/EntryDialogs.h"

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using ::testing::ElementsAre;

namespace {

using Maintenance = EntryTest;

TEST_F(Maintenance, OKWithTheDefaultsStoresAnEntryDatedToday) {
    // This entry is dated after today, 04/18/94, yet the new one is expected at the tail: an entry
    // dated today is appended whatever dates come before it.
    doc.m_maintList.AddTail(new CMaintenance("12/01/94", "oil", 5000));
    script.Then([](DialogUser& user) {
        EXPECT_EQ(user.Dialog().windowTitle(), u"Maintenace"_s);
        EXPECT_EQ(user.Text(IDC_MAINTDATE), u"04/18/94"_s);
        EXPECT_EQ(user.Text(IDC_MILEAGE), u"0"_s);
        EXPECT_EQ(user.FocusID(), IDC_MILEAGE);
        EXPECT_TRUE(user.AllSelected(IDC_MILEAGE));
        user.Click(IDC_ENTRY_OK);
    });
    // The entry marks the log modified itself; the log sheet has nothing to show.
    EXPECT_FALSE(EnterMaintenance(doc));
    EXPECT_TRUE(doc.IsModified());
    ASSERT_EQ(doc.m_maintList.GetCount(), 2);
    const CMaintenance& stored = Tail<CMaintenance>(doc.m_maintList);
    EXPECT_EQ(stored.m_strDate, "04/18/94");
    EXPECT_EQ(stored.m_lMileage, 0);
    EXPECT_EQ(stored.m_strDescription, "");
}

TEST_F(Maintenance, TypedEntryGoesBeforeTheFirstLaterDate) {
    doc.m_maintList.AddTail(new CMaintenance("03/01/94", "tires", 4000));
    doc.m_maintList.AddTail(new CMaintenance("05/01/94", "oil", 5000));
    script.Then([](DialogUser& user) {
        user.Type(u"4500"_s);
        user.Enter();
        EXPECT_EQ(user.FocusID(), IDC_DESCRIPTION);
        user.Type(u"brakes"_s);
        user.Enter();
        user.Type(u"front"_s);
        // The date equals that of the first entry. The new one goes after it, since only a later
        // date, here 05/01/94, stops the search.
        user.Fill(IDC_MAINTDATE, u"03/01/94"_s);
        user.Click(IDC_ENTRY_OK);
    });
    EnterMaintenance(doc);
    EXPECT_THAT(Dates<CMaintenance>(doc.m_maintList),
                ElementsAre("03/01/94", "03/01/94", "05/01/94"));
    POSITION pos = doc.m_maintList.GetHeadPosition();
    doc.m_maintList.GetNext(pos);
    // The new entry is the second of three, one step past the head.
    const auto* pNew = static_cast<CMaintenance*>(doc.m_maintList.GetAt(pos));
    EXPECT_EQ(pNew->m_lMileage, 4500);
    EXPECT_EQ(pNew->m_strDescription, "brakes\r\nfront");
}

TEST_F(Maintenance, CancelEscAndCloseBoxStoreNothing) {
    // The unary plus turns each lambda into a plain function pointer, so the braced list has a
    // single element type to loop over.
    for (const auto& end :
         {+[](DialogUser& user) { user.Click(IDCANCEL); }, +[](DialogUser& user) { user.Esc(); },
          +[](DialogUser& user) { user.CloseBox(); }}) {
        script.Then([end](DialogUser& user) {
            user.Type(u"100"_s);
            end(user);
        });
        EXPECT_FALSE(EnterMaintenance(doc));
    }
    EXPECT_TRUE(doc.m_maintList.IsEmpty());
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(Maintenance, RefusalsKeepTheDialogOpen) {
    script.Then([&](DialogUser& user) {
        user.Type(u"ten"_s);
        user.Click(IDC_ENTRY_OK);
        EXPECT_FALSE(user.Ended());
        EXPECT_EQ(user.FocusID(), IDC_MILEAGE);
        EXPECT_TRUE(user.AllSelected(IDC_MILEAGE));

        user.Type(u"10"_s);
        // Dashes instead of slashes fail the date check, which empties the field and keeps the
        // focus there.
        user.Fill(IDC_MAINTDATE, u"04-18-94"_s);
        user.Click(IDC_ENTRY_OK);
        EXPECT_FALSE(user.Ended());
        EXPECT_EQ(user.FocusID(), IDC_MAINTDATE);
        user.Click(IDCANCEL);
        EXPECT_FALSE(user.Ended()) << "leaving the emptied date fails again";
        // Unlike a click on Cancel, Esc does not move the focus out of the date field first, so no
        // check holds it back.
        user.Esc();
    });
    EXPECT_FALSE(EnterMaintenance(doc));
    const QString dateMessage = u"Date format must be mm/dd/yy\nExample : 04/18/94"_s;
    // One message for the letters, one for the date on OK and one for the emptied date on Cancel.
    EXPECT_THAT(messages.Texts(),
                ElementsAre(u"Please enter an integer."_s, dateMessage, dateMessage));
}

TEST_F(Maintenance, NoMemoryLeavesTheLogAsItWas) {
    script.Then([](DialogUser& user) { user.Click(IDC_ENTRY_OK); });
    const FailingAllocation failing(1);
    EXPECT_FALSE(EnterMaintenance(doc));
    EXPECT_THAT(messages.Texts(), ElementsAre(u"Command failed."_s));
    EXPECT_TRUE(doc.m_maintList.IsEmpty());
    EXPECT_FALSE(doc.IsModified());
}

} // namespace
