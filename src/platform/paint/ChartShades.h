// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/DC.h"

#include <QColor>

#include <array>

// The colours of a chart's shades on a light ground (paper, a light style's window) and on a
// dark one. Each keeps 3:1 against its ground, and neighbours differ in lightness as well as in
// hue, so that the shades part in grey print and for eyes that do not tell the hues apart.
const std::array<QColor, chartShades>& ChartShades(bool bDarkGround);
