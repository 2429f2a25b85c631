// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/String.h"

class CTresslinDoc;

// The line a printout of the log carries when a period of it is closed ("Entries through
// 12/31/26 are closed."); empty when none is, so that such a log prints as it always has.
CString ClosedLine(const CTresslinDoc& doc);
