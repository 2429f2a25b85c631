// SPDX-License-Identifier: GPL-3.0-or-later
#include "EntryFixture.h"
#include "entry/VehiclePrompt.h"
#include "resources/EntryDialogs.h"

#include <QPushButton>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using ::testing::ElementsAre;

namespace {

class NewVehicle : public EntryTest {
protected:
    // Members are built before this body runs, so m_prompt has already replaced the current prompt
    // with an empty one. The installed prompt takes that place, and destroying m_prompt puts the
    // earlier one back for other tests.
    NewVehicle() { InstallVehiclePrompt(); }

private:
    // The prompt the test installs ends with it.
    Seam<CTresslinDoc::VehiclePrompt>::Replacement m_prompt =
        CTresslinDoc::VehiclePromptSeam().Replace({});
};

TEST_F(NewVehicle, TypedValuesReachTheNewLog) {
    script.Then([](DialogUser& user) {
        EXPECT_EQ(user.Dialog().windowTitle(), u"New Vehicle Information"_s);
        EXPECT_EQ(user.Text(IDC_BEGINMILEAGE), u"0"_s);
        EXPECT_EQ(user.Text(IDC_DISTANCEUNIT), u"Miles"_s);
        EXPECT_EQ(user.FocusID(), IDC_YEAR);
        auto* pOK = qobject_cast<QPushButton*>(user.Item(IDC_NEWVEHICLE_OK));
        EXPECT_FALSE(pOK->isDefault());
        // Enter moves from field to field and never closes the dialog.
        user.Type(u"1994"_s);
        user.Enter();
        user.Type(u"Ford"_s);
        user.Enter();
        user.Type(u"Escort"_s);
        user.Enter();
        EXPECT_EQ(user.FocusID(), IDC_BEGINMILEAGE);
        EXPECT_TRUE(user.AllSelected(IDC_BEGINMILEAGE));
        user.Type(u"12500"_s);
        user.Enter();
        EXPECT_EQ(user.FocusID(), IDC_NEWVEHICLE_OK);
        EXPECT_FALSE(user.Ended());
        user.Enter();
    });
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(doc.m_strYear, "1994");
    EXPECT_EQ(doc.m_strMake, "Ford");
    EXPECT_EQ(doc.m_strModel, "Escort");
    EXPECT_EQ(doc.m_lBeginMileage, 12500);
    EXPECT_EQ(doc.m_strExpenseTotal, "$  0.00");
    EXPECT_EQ(doc.m_lastTrip.m_bComplete, 0);
    EXPECT_EQ(doc.m_extension.unit, DistanceUnit::miles);
    EXPECT_TRUE(doc.IsModified());
}

// The unit comes after the fields and buttons of the dialog, in tab order as on the screen.
TEST_F(NewVehicle, AKilometreLogIsChosenAtTheKeyboard) {
    script.Then([](DialogUser& user) {
        user.Type(u"2019"_s);
        user.Tab();
        user.Type(u"Lumo"_s);
        user.Tab();
        user.Tab();
        user.Type(u"40000"_s);
        user.Tab();
        EXPECT_EQ(user.FocusID(), IDC_NEWVEHICLE_OK);
        user.Tab();
        EXPECT_EQ(user.FocusID(), IDCANCEL);
        user.Tab();
        EXPECT_EQ(user.FocusID(), IDC_DISTANCEUNIT);
        user.Key(Qt::Key_Down);
        EXPECT_EQ(user.Text(IDC_DISTANCEUNIT), u"Kilometres"_s);
        user.Enter();
        EXPECT_FALSE(user.Ended());
        EXPECT_EQ(user.FocusID(), IDC_YEAR);
        user.Click(IDC_NEWVEHICLE_OK);
    });
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(doc.m_extension.unit, DistanceUnit::kilometres);
    EXPECT_EQ(doc.m_strMake, "Lumo");
    EXPECT_EQ(doc.m_lBeginMileage, 40000);
}

TEST_F(NewVehicle, CancelStartsNoLog) {
    for (const auto& end :
         {+[](DialogUser& user) { user.Click(IDCANCEL); }, +[](DialogUser& user) { user.Esc(); },
          +[](DialogUser& user) { user.CloseBox(); }}) {
        script.Then([end](DialogUser& user) {
            user.Type(u"1994"_s);
            end(user);
        });
        // Giving up the dialog makes OnNewDocument fail, without a message.
        EXPECT_FALSE(doc.OnNewDocument());
    }
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(NewVehicle, ABeginningMileageThatIsNoNumberIsRefused) {
    script.Then([&](DialogUser& user) {
        user.Fill(IDC_MAKE, u"Ford"_s);
        // The comma makes this no integer, so the dialog stays open with the text selected.
        user.Fill(IDC_BEGINMILEAGE, u"12,500"_s);
        user.Click(IDC_NEWVEHICLE_OK);
        EXPECT_FALSE(user.Ended());
        EXPECT_EQ(user.FocusID(), IDC_BEGINMILEAGE);
        EXPECT_TRUE(user.AllSelected(IDC_BEGINMILEAGE));
        // Only the mileage is typed again; the make entered before the refusal is kept.
        user.Type(u"12500"_s);
        user.Click(IDC_NEWVEHICLE_OK);
    });
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_THAT(messages.Texts(), ElementsAre(u"Please enter an integer."_s));
    EXPECT_EQ(doc.m_lBeginMileage, 12500);
    EXPECT_EQ(doc.m_strMake, "Ford");
}

} // namespace
