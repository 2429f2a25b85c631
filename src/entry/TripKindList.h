// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/Trip.h"

class CDataExchange;
class CDialog;

// The Kind drop-down of the trip dialogs: the kinds in their own order, Business first.
void FillTripKinds(CDialog& dlg, int nID);
// Shows `kind` in the drop-down, or reads the one chosen.
void DDX_TripKind(CDataExchange& dx, int nID, TripKind& kind);
