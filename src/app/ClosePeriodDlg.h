// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/String.h"
#include "platform/ui/Dialog.h"

#include <QString>

// "Close Entries Through": the date through which a log's entries are to be closed and, when a
// period is closed already, the reason for reopening it. OK closes through the date, which must
// be a day after the one closed now; Reopen reopens, once a reason is typed.
class CClosePeriodDlg : public CDialog {
    Q_OBJECT
public:
    // `closedThrough` is the log's closed period; empty when none is.
    CClosePeriodDlg(const CString& closedThrough, QWidget* pParent = nullptr);

    // Once the dialog ended with IDOK: reopen for m_reason, else close through m_strThrough.
    bool m_bReopen = false;
    CString m_strThrough;
    QString m_reason;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnReopen();

    CString m_closedThrough;
};
