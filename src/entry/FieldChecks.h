// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/String.h"

#include <cstdint>

class CDialog;

// The date field's check: reads the fields; a date member that is no date text is refused
// with the date message, emptied in its field, and the focus goes back to that field. A field
// refused on the way shows its own message, and the member is tested as it stood. True when
// the date member holds a date text.
bool CheckDateField(CDialog& dlg, CString& strDate, int nDateID);
// The same check on fields the caller has just read; `bRead` is what the reading gave.
bool CheckDateField(CDialog& dlg, CString& strDate, int nDateID, bool bRead);

// The check of a date that is to be stored: the date field's check, and then a date text that
// names no day of the calendar (02/30/01) is refused with its own message; the field keeps it,
// selected, and has the focus. True when the date member names a day.
bool CheckStoredDateField(CDialog& dlg, CString& strDate, int nDateID);

// The ending mileage's check: reads the fields; ending 0 gives total 0; an ending below the
// starting mileage is refused, set to 0 and focused; otherwise the total is ending - starting.
// When a field cannot be read, its message is all that happens.
void CheckMileageFields(CDialog& dlg, const std::int32_t& lStarting, std::int32_t& lEnding,
                        std::int32_t& lTotal, int nEndingID);
