// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/ClosedLine.h"

#include "data/ClosedPeriod.h"
#include "platform/core/Windows1252.h"

CString ClosedLine(const CTresslinDoc& doc) {
    CString line;
    EncodeWindows1252(ClosedMessage(doc), line);
    return line;
}
