// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/Trip.h"
#include "platform/core/String.h"
#include "platform/ui/Dialog.h"

#include <optional>

// "Log Printing Options": the whole log, or the entries dated within two bounds; with
// `bKinds`, trips of every kind or of one.
class CPrintOptionsDlg : public CDialog {
    Q_OBJECT
public:
    // `bKinds`: the Kind drop-down; `bEarlier`: the check box for corrected trips' earlier values.
    explicit CPrintOptionsDlg(QWidget* pParent = nullptr, bool bKinds = false,
                              bool bEarlier = false);

    CString m_strBeginDate;
    CString m_strEndDate;
    // 0: the whole log, 1: by date, -1: neither button marked.
    int m_nPrintRange = -1;
    // The kind chosen; none for every kind.
    std::optional<TripKind> m_kind;
    // Each corrected trip's earlier values under it.
    bool m_bEarlier = false;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    // By date, both bounds must be there and be date texts, the beginning not after the end; the
    // dialog stays open otherwise.
    void OnOK() override;

private:
    bool m_bKinds;
    bool m_bOffersEarlier;
};
