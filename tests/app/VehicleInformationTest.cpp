// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppFixture.h"

#include "platform/ui/FormView.h"
#include "resources/LogSheetTemplate.h"

#include <QLineEdit>

namespace {

using namespace Qt::Literals::StringLiterals;

class VehicleInformation : public AppTest {
protected:
    QString SheetText(int nID) const {
        auto* pSheet = static_cast<CFormView*>(Active()->GetActiveView());
        auto* pField = qobject_cast<QLineEdit*>(pSheet->GetDlgItem(nID));
        return pField ? pField->text() : QString();
    }
};

// The dialog shows the log as it is; what the user changes there reaches the log and its sheet,
// and leaving it with Esc changes nothing.
TEST_F(VehicleInformation, ShowsTheLogsVehicleAndTakesItsTextsAndUnit) {
    Start();
    CTresslinDoc* pDoc = NewLog(u"Ford"_s);
    ASSERT_NE(pDoc, nullptr);
    pDoc->SetModifiedFlag(false);

    script.Then(Cancel());
    Frame().SendCommand(ID_VEHICLE_INFO);
    EXPECT_FALSE(pDoc->IsModified());
    EXPECT_FALSE(Enabled(ID_EDIT_UNDO));

    script.Then([](DialogUser& user) {
        // Activated as a desktop does, the dialog gives the focus back to its first field.
        QApplication::setActiveWindow(&user.Dialog());
        EXPECT_EQ(user.Dialog().windowTitle(), u"Vehicle Information"_s);
        EXPECT_EQ(user.Text(IDC_YEAR), u"1992"_s);
        EXPECT_EQ(user.Text(IDC_MAKE), u"Ford"_s);
        EXPECT_EQ(user.Text(IDC_BEGINMILEAGE), u"1000"_s);
        EXPECT_EQ(user.Text(IDC_DISTANCEUNIT), u"Miles"_s);
        // The first trip sets the beginning mileage: it is shown, not taken.
        EXPECT_FALSE(user.Item(IDC_BEGINMILEAGE)->isEnabled());
        EXPECT_EQ(user.FocusID(), IDC_YEAR);
        user.Tab();
        user.Type(u"Lumo"_s);
        user.Enter();
        user.Type(u"Vester"_s);
        user.Enter();
        EXPECT_EQ(user.FocusID(), IDC_NEWVEHICLE_OK);
        user.Tab();
        user.Tab();
        EXPECT_EQ(user.FocusID(), IDC_DISTANCEUNIT);
        user.Key(Qt::Key_Down);
        user.Key(Qt::Key_Tab, Qt::ShiftModifier);
        user.Key(Qt::Key_Tab, Qt::ShiftModifier);
        user.Enter();
    });
    Frame().SendCommand(ID_VEHICLE_INFO);
    EXPECT_EQ(pDoc->m_strMake, "Lumo");
    EXPECT_EQ(pDoc->m_strModel, "Vester");
    EXPECT_EQ(pDoc->m_strYear, "1992");
    EXPECT_EQ(pDoc->m_lBeginMileage, 1000);
    EXPECT_EQ(pDoc->m_extension.unit, DistanceUnit::kilometres);
    EXPECT_TRUE(pDoc->IsModified());
    EXPECT_EQ(SheetText(IDC_SHEET_MAKE), u"Lumo"_s);
    EXPECT_EQ(SheetText(IDC_SHEET_MODEL), u"Vester"_s);

    Frame().SendCommand(ID_EDIT_UNDO);
    EXPECT_EQ(pDoc->m_extension.unit, DistanceUnit::miles);
    EXPECT_EQ(SheetText(IDC_SHEET_MAKE), u"Ford"_s);
}

} // namespace
