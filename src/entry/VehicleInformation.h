// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class CTresslinDoc;
class QWidget;

// Edit > Vehicle Information: shows the log's year, make, model, beginning mileage and distance
// unit, and takes the texts and the unit the user gives as one change Undo takes back. True when
// the log changed (it is then marked modified), and its windows must show it again.
bool EditVehicleInformation(CTresslinDoc& doc, QWidget* pParent = nullptr);
