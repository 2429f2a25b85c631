// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/ServiceDue.h"
#include "platform/ui/Dialog.h"

#include <vector>

// "Service Intervals": the list of services to be reminded of. Add takes the name and the
// numbers typed below the list, Remove drops the selected interval; OK keeps the list.
class CServiceIntervalsDlg : public CDialog {
    Q_OBJECT
public:
    explicit CServiceIntervalsDlg(std::vector<CServiceInterval> intervals,
                                  QWidget* pParent = nullptr);

    std::vector<CServiceInterval> m_intervals;

protected:
    bool OnInitDialog() override;

private:
    void OnAdd();
    void OnRemove();
    void ShowIntervals();
};
