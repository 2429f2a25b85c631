// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/TripKindList.h"

#include "platform/ui/DataExchange.h"
#include "platform/ui/Dialog.h"

#include <QComboBox>

#include <iterator>

void FillTripKinds(CDialog& dlg, int nID) {
    auto& box = dlg.GetDlgControl<QComboBox>(nID);
    for (const TripKind kind : tripKinds)
        box.addItem(QString::fromLatin1(TripKindText(kind)));
    box.setCurrentIndex(0);
}

void DDX_TripKind(CDataExchange& dx, int nID, TripKind& kind) {
    auto& box = dx.m_dlg.GetDlgControl<QComboBox>(nID);
    if (!dx.m_bSaveAndValidate) {
        box.setCurrentIndex(static_cast<int>(kind));
        return;
    }
    const int nIndex = box.currentIndex();
    kind = nIndex >= 0 && nIndex < static_cast<int>(std::size(tripKinds))
               ? tripKinds[static_cast<std::size_t>(nIndex)]
               : TripKind::business;
}
