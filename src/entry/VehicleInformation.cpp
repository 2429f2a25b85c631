// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/VehicleInformation.h"

#include "data/ChangeScope.h"
#include "data/TresslinDoc.h"
#include "entry/NewVehicleDlg.h"
#include "platform/core/StringIds.h"

bool EditVehicleInformation(CTresslinDoc& doc, QWidget* pParent) {
    CNewVehicleDlg dlg(CNewVehicleDlg::Editing{}, pParent);
    dlg.m_strYear = doc.m_strYear;
    dlg.m_strMake = doc.m_strMake;
    dlg.m_strModel = doc.m_strModel;
    dlg.m_lBeginMileage = doc.m_lBeginMileage;
    dlg.m_unit = doc.m_extension.unit;
    dlg.DoModal();
    if (dlg.m_bCanceled == 1)
        return false;
    if (dlg.m_strYear == doc.m_strYear && dlg.m_strMake == doc.m_strMake &&
        dlg.m_strModel == doc.m_strModel && dlg.m_unit == doc.m_extension.unit)
        return false;
    const CChangeScope scope(doc, IDS_CHANGE_VEHICLE);
    doc.m_strYear = dlg.m_strYear;
    doc.m_strMake = dlg.m_strMake;
    doc.m_strModel = dlg.m_strModel;
    doc.m_extension.unit = dlg.m_unit;
    doc.SetModifiedFlag();
    return true;
}
