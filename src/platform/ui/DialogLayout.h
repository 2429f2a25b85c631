// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/DialogTemplate.h"

#include <QFont>
#include <QRect>

class QWidget;

// The font of a dialog: the template's face where the desktop has it, else the nearest sans.
QFont DialogFont(const DialogTemplate& tmpl);

// Dialog base units of a font: the average character width, measured over the 52 letters and
// rounded, and the character height.
struct DialogBaseUnits {
    int cxChar = 0;
    int cyChar = 0;
};
DialogBaseUnits MeasureDialogBaseUnits(const QFont& font);

// Dialog units to pixels: x = units * cxChar / 4, y = units * cyChar / 8.
QRect MapDialogRect(const DialogBaseUnits& units, int x, int y, int cx, int cy);

// Sets the font of `host`, sizes its client area, and creates every control of the template
// as a child, in table order, each at its place and found again by FindDlgItem. A host laid
// out right to left takes the places mirrored.
void LayOutDialog(QWidget& host, const DialogTemplate& tmpl);

// The control with this number among the children of `host`, or null.
QWidget* FindDlgItem(const QWidget& host, int nID);
// The number of a control made by LayOutDialog, or -1.
int GetDlgCtrlID(const QWidget* pControl);
// Whether Tab stops at a control: enabled and taking the focus from the keyboard.
bool TakesTab(const QWidget& control);
