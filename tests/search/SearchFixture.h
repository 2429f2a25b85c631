// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "resources/SearchDialogs.h"
#include "search/SearchEditDlg.h"
#include "support/LogFixture.h"

#include <QString>

#include <functional>

class QWidget;

// The index of the dialog's current entry in its list, -1 for none.
inline int Current(const DialogUser& user) {
    const auto& dlg = dynamic_cast<const CSearchEditDlg&>(user.Dialog());
    int nIndex = 0;
    for (POSITION pos = dlg.m_pList->GetHeadPosition(); pos; dlg.m_pList->GetNext(pos), ++nIndex) {
        if (pos == dlg.m_pos)
            return nIndex;
    }
    return dlg.m_pos ? -2 : -1;
}

inline void Search(DialogUser& user, const QString& date) {
    user.Fill(IDC_SEARCHDATE, date);
    user.Click(IDC_SEARCH);
}

inline const QString dateMessage =
    QStringLiteral("Date format must be mm/dd/yy\nExample : 04/18/94");
inline const QString endMessage = QStringLiteral("You're at the end of the list!");
inline const QString beginningMessage = QStringLiteral("You're at the beginning of the list!");
inline const QString askUpdate = QStringLiteral("Update this entry with the changes?");
inline const QString noEntryMessage =
    QStringLiteral("No entry is shown to update: search for it, change it, then click Update.");

// A log and one of the search commands, which runs its dialog with the user's script.
template <bool (*Command)(CTresslinDoc&, QWidget*)> class SearchTest : public LogTest {
protected:
    // Says whether the list window must repaint.
    bool Run(std::function<void(DialogUser&)> steps) {
        script.Then(std::move(steps));
        return Command(doc, nullptr);
    }
};
