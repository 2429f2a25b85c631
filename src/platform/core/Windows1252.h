// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/String.h"

#include <QString>

// The code page of log files. Bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D, which the code page leaves
// undefined, map to the control characters of the same number so that every byte round-trips.
QString DecodeWindows1252(const CString& text);

// False when a character has no byte in the code page; `out` is then left as it was.
bool EncodeWindows1252(const QString& text, CString& out);

// Whether a character can be stored in a log file as typed (a letter of the code page, or a
// tab or line break); the undefined positions above, DEL and the other control characters are
// not typeable.
bool IsTypeableWindows1252(char32_t ch);
