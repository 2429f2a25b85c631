// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/DataExchange.h"

#include "platform/core/Exceptions.h"
#include "platform/core/MessageBox.h"
#include "platform/core/StringTable.h"
#include "platform/core/Windows1252.h"
#include "platform/ui/ControlText.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/NumberText.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>

namespace {

QWidget& Control(CDataExchange& dx, int nID) {
    return dx.m_dlg.GetDlgControl(nID);
}

// The buttons of the radio group that starts at button nID, in their order.
QList<QAbstractButton*> RadioGroup(CDataExchange& dx, int nID) {
    auto* pFirst = qobject_cast<QAbstractButton*>(&Control(dx, nID));
    QButtonGroup* pGroup = pFirst ? pFirst->group() : nullptr;
    // A button outside any group is treated as a group of one.
    return pGroup ? pGroup->buttons() : QList<QAbstractButton*>{pFirst};
}

} // namespace

void CDataExchange::Fail(int nID, const QString& message) {
    AfxMessageBox(message);
    m_dlg.GotoDlgCtrl(m_dlg.GetDlgItem(nID));
    // The exception leaves DoDataExchange and is caught in CDialog::UpdateData, which then returns
    // false.
    throw CUserException();
}

void DDX_Text(CDataExchange& dx, int nID, CString& value) {
    QWidget& control = Control(dx, nID);
    if (dx.m_bSaveAndValidate)
        value = GetControlText(control);
    else
        SetControlText(control, value);
}

void DDX_Text(CDataExchange& dx, int nID, std::int32_t& value) {
    QWidget& control = Control(dx, nID);
    if (!dx.m_bSaveAndValidate) {
        SetControlText(control, FormatWholeNumber(value));
        return;
    }
    if (!ReadWholeNumber(GetControlText(control), value))
        dx.Fail(nID, LoadResourceString(IDP_PARSE_INT));
}

void DDX_Text(CDataExchange& dx, int nID, float& value) {
    QWidget& control = Control(dx, nID);
    if (!dx.m_bSaveAndValidate) {
        SetControlText(control, FormatAmount(value));
        return;
    }
    if (!ReadFieldAmount(GetControlText(control), value))
        dx.Fail(nID, LoadResourceString(IDP_PARSE_REAL));
}

void DDX_CBString(CDataExchange& dx, int nID, CString& value) {
    auto* pBox = &dx.m_dlg.GetDlgControl<QComboBox>(nID);
    if (dx.m_bSaveAndValidate) {
        value = GetControlText(*pBox);
        return;
    }
    const QString text = DecodeWindows1252(value);
    // Every item begins with an empty text, so without this return the first item would be chosen.
    if (text.isEmpty())
        return;
    // With the items "East" and "Eastern", "east" chooses index 0 and "eastern" index 1.
    for (int i = 0; i < pBox->count(); ++i) {
        if (pBox->itemText(i).startsWith(text, Qt::CaseInsensitive)) {
            pBox->setCurrentIndex(i);
            return;
        }
    }
}

void DDX_Radio(CDataExchange& dx, int nID, int& value) {
    const QList<QAbstractButton*> buttons = RadioGroup(dx, nID);
    if (dx.m_bSaveAndValidate) {
        // This stays -1 when no button is checked.
        value = -1;
        for (int i = 0; i < buttons.size(); ++i) {
            if (buttons[i]->isChecked())
                value = i;
        }
        return;
    }
    // An exclusive group would keep its checked button when -1 clears them all.
    QButtonGroup* pGroup = buttons.constFirst()->group();
    if (pGroup)
        pGroup->setExclusive(false);
    // With three buttons, 1 checks the second and clears the others; -1 matches no index and
    // clears all three.
    for (int i = 0; i < buttons.size(); ++i)
        buttons[i]->setChecked(i == value);
    // Exclusiveness comes back only after the loop, so that the user's next click again clears the
    // other buttons.
    if (pGroup)
        pGroup->setExclusive(true);
}
