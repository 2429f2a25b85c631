// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/String.h"

class QWidget;

// The text of a field as the log holds it: Windows-1252, with "\r\n" line breaks in a
// several-line field where the screen shows "\n". A drop-down list reads as its chosen item,
// or empty when none is chosen. Every field is read and written through these two; writing
// the text a field shows already leaves it as it is.
CString GetControlText(const QWidget& control);
void SetControlText(QWidget& control, const CString& text);
