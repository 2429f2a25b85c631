// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPalette>

// The colours of dialogs and form views over a desktop's palette: the dialog's background with
// its text, and every role drawn with them. Labels and the labels of radio buttons (which some
// styles draw in the field text colour) show the text on the background; fields are white
// with the text; a field that is off for typing still shows its value legibly, on the
// background. Buttons and drop-down lists keep the desktop's face and its text: some styles
// draw their own face whatever the palette says, and the text must go with the face drawn; a
// button that is off shows its text between the desktop's button text and face. A selection
// (a menu's current item, a window's title) is darkened or lightened as far as its text needs.
QPalette DialogPalette(QPalette palette, const QColor& background, const QColor& text);

// The palette of a bar on the dialog background: some styles write a menu bar's items in the
// button text, which goes with the desktop's button face and not with the grey the bar shows.
QPalette BarPalette(QPalette dialogPalette);
