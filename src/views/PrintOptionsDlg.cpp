// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/PrintOptionsDlg.h"

#include "data/DateText.h"
#include "entry/FieldChecks.h"
#include "platform/core/MessageBox.h"
#include "platform/core/StringTable.h"
#include "platform/core/Windows1252.h"
#include "platform/ui/DataExchange.h"
#include "resources/PrintOptionsTemplate.h"

#include <QAbstractButton>
#include <QComboBox>

#include <iterator>

namespace {

// The Kind drop-down: every kind first, then each kind in its own order.
void FillKinds(CDialog& dlg) {
    auto& box = dlg.GetDlgControl<QComboBox>(IDC_PRINT_KIND);
    box.addItem(LoadResourceString(IDS_PRINT_ALL_KINDS));
    for (const TripKind kind : tripKinds)
        box.addItem(QString::fromLatin1(TripKindText(kind)));
}

void DDX_PrintKind(CDataExchange& dx, std::optional<TripKind>& kind) {
    auto& box = dx.m_dlg.GetDlgControl<QComboBox>(IDC_PRINT_KIND);
    if (!dx.m_bSaveAndValidate) {
        box.setCurrentIndex(kind ? static_cast<int>(*kind) + 1 : 0);
        return;
    }
    const int nIndex = box.currentIndex();
    kind = nIndex >= 1 && nIndex <= static_cast<int>(std::size(tripKinds))
               ? std::optional(tripKinds[static_cast<std::size_t>(nIndex - 1)])
               : std::nullopt;
}

} // namespace

CPrintOptionsDlg::CPrintOptionsDlg(QWidget* pParent, bool bKinds, bool bEarlier)
    : CDialog(bEarlier ? PrintOptionsEarlierTemplate(bKinds)
              : bKinds ? PrintOptionsKindTemplate()
                       : PrintOptionsTemplate(),
              pParent),
      m_bKinds(bKinds), m_bOffersEarlier(bEarlier) {}

void CPrintOptionsDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, IDC_BEGINDATE, m_strBeginDate);
    DDX_Text(dx, IDC_ENDDATE, m_strEndDate);
    DDX_Radio(dx, IDC_PRINT_WHOLE, m_nPrintRange);
    if (m_bKinds)
        DDX_PrintKind(dx, m_kind);
    if (m_bOffersEarlier) {
        auto& box = GetDlgControl<QAbstractButton>(IDC_PRINT_EARLIER);
        if (dx.m_bSaveAndValidate)
            m_bEarlier = box.isChecked();
        else
            box.setChecked(m_bEarlier);
    }
}

bool CPrintOptionsDlg::OnInitDialog() {
    if (m_bKinds)
        FillKinds(*this);
    // Choosing to print by date with the mouse or the space bar goes on to the beginning date;
    // the arrow keys only mark it.
    if (auto* pByDate = qobject_cast<QAbstractButton*>(GetDlgItem(IDC_PRINT_BYDATE)))
        connect(pByDate, &QAbstractButton::clicked, this, [this] { NextDlgCtrl(); });
    return CDialog::OnInitDialog();
}

void CPrintOptionsDlg::OnOK() {
    if (!UpdateData(true))
        return;
    if (m_nPrintRange == 1) {
        if (m_strBeginDate.IsEmpty() || m_strEndDate.IsEmpty()) {
            AfxMessageBox(LoadResourceString(IDP_BOTH_DATES));
            GotoDlgCtrl(GetDlgItem(IDC_ENDDATE));
            return;
        }
        // A bound that is no date text would select nothing without a word.
        if (!CheckDateField(*this, m_strBeginDate, IDC_BEGINDATE) ||
            !CheckDateField(*this, m_strEndDate, IDC_ENDDATE))
            return;
        if (DateComesAfter(m_strBeginDate, m_strEndDate)) {
            AfxMessageBox(
                LoadResourceString(IDP_RANGE_BACKWARDS)
                    .arg(DecodeWindows1252(m_strBeginDate), DecodeWindows1252(m_strEndDate)));
            GotoDlgCtrl(GetDlgItem(IDC_BEGINDATE));
            return;
        }
    }
    CDialog::OnOK();
}
