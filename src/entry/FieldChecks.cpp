// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/FieldChecks.h"

#include "data/DateText.h"
#include "data/Trip.h"
#include "platform/core/MessageBox.h"
#include "platform/core/StringTable.h"
#include "platform/core/Windows1252.h"
#include "platform/ui/Dialog.h"

// Both checks read every field first. When a field is refused, the members from it on still
// hold their earlier values: writing them all back would wipe what the user typed.

bool CheckDateField(CDialog& dlg, CString& strDate, int nDateID) {
    // A refused field before the date leaves the member as it stood; the refused field has
    // shown its message and holds the focus.
    return CheckDateField(dlg, strDate, nDateID, dlg.UpdateData(true));
}

bool CheckDateField(CDialog& dlg, CString& strDate, int nDateID, bool bRead) {
    if (IsValidDateText(strDate))
        return true;
    AfxMessageBox(LoadResourceString(IDP_DATE_FORMAT));
    strDate.Empty();
    if (bRead)
        dlg.UpdateData(false);
    else
        dlg.SetDlgItemText(nDateID, strDate);
    dlg.GotoDlgCtrl(dlg.GetDlgItem(nDateID));
    return false;
}

bool CheckStoredDateField(CDialog& dlg, CString& strDate, int nDateID) {
    if (!CheckDateField(dlg, strDate, nDateID))
        return false;
    if (IsCalendarDay(strDate))
        return true;
    AfxMessageBox(LoadResourceString(IDP_NO_SUCH_DAY).arg(DecodeWindows1252(strDate)));
    dlg.GotoDlgCtrl(dlg.GetDlgItem(nDateID));
    return false;
}

void CheckMileageFields(CDialog& dlg, const std::int32_t& lStarting, std::int32_t& lEnding,
                        std::int32_t& lTotal, int nEndingID) {
    // A refused mileage stays as typed and selected: neither total nor ending can be told.
    if (!dlg.UpdateData(true))
        return;
    if (lEnding == 0) {
        lTotal = 0;
        dlg.UpdateData(false);
        return;
    }
    if (lEnding < lStarting) {
        AfxMessageBox(LoadResourceString(IDP_MILEAGE_ORDER));
        lEnding = 0;
        dlg.UpdateData(false);
        dlg.GotoDlgCtrl(dlg.GetDlgItem(nEndingID));
        return;
    }
    lTotal = CTrip::TotalOf(lStarting, lEnding);
    dlg.UpdateData(false);
}
