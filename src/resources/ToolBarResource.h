// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>

#include <vector>

// Toolbar nID: its buttons' commands left to right, ID_SEPARATOR for a gap.
const std::vector<unsigned>& ToolBarButtons(unsigned nID);

// Bitmap nID: one strip of 16 x 15 button faces in the order of the buttons.
QPixmap ToolBarBitmap(unsigned nID);

constexpr int toolBarFaceWidth = 16;
constexpr int toolBarFaceHeight = 15;
