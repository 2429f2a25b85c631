// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/String.h"

#include <cstdint>

// How dialog fields read and write numbers. Reading looks at the first 63 characters, skips
// leading blanks and tabs, and refuses a text with anything but blanks and tabs after the
// number, or one that reads as 0 without starting with "0".

// A signed decimal whole number; values beyond 32 bits read as the nearest limit.
bool ReadWholeNumber(const CString& text, std::int32_t& value);
// A dialog field's decimal floating-point number; also refused beyond the range of a float.
bool ReadFieldAmount(const CString& text, float& value);

CString FormatWholeNumber(std::int32_t value);
// General notation with 6 significant digits, more where the float needs them to read back as
// itself, and the point always kept: "0.", "15.", "12.5", "12345.67", "5.e-002", "2.5e+006".
CString FormatAmount(float value);
