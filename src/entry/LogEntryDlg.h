// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/Trip.h"
#include "platform/core/String.h"
#include "platform/ui/Dialog.h"

#include <cstdint>

// Log Entry: one trip's date, mileages, memo, kind and destination.
class CLogEntryDlg : public CDialog {
    Q_OBJECT
public:
    explicit CLogEntryDlg(QWidget* pParent = nullptr);

    bool m_bAccepted = true;
    CString m_strDate;
    CString m_strMemo;
    CString m_strDestination;
    TripKind m_kind = TripKind::business;
    // 0 stands for a trip still open.
    std::int32_t m_lEnding = 0;
    std::int32_t m_lStarting = 0;
    std::int32_t m_lTotal = 0;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    void ShowTotal();
    static std::int32_t TotalShown(std::int32_t lStarting, std::int32_t lEnding);
    void OnAccept();
};
