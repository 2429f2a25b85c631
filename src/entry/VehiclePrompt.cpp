// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/VehiclePrompt.h"

#include "data/TresslinDoc.h"
#include "entry/NewVehicleDlg.h"

#include <QApplication>

void InstallVehiclePrompt() {
    CTresslinDoc::VehiclePromptSeam().Install([](CNewVehicleInfo& info) {
        CNewVehicleDlg dlg(QApplication::activeWindow());
        dlg.DoModal();
        // The dialog's result is not looked at: only its cancel flag.
        if (dlg.m_bCanceled == 1)
            return false;
        info.m_strYear = dlg.m_strYear;
        info.m_strMake = dlg.m_strMake;
        info.m_strModel = dlg.m_strModel;
        info.m_lBeginMileage = dlg.m_lBeginMileage;
        info.unit = dlg.m_unit;
        return true;
    });
}
