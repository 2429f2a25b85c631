// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

// The contrast of two colours as accessibility guidelines measure it, from 1 (the same
// luminance) to 21 (black on white). Text reads when it stands at 4.5 or more from its ground.
double ContrastRatio(const QColor& a, const QColor& b);

inline constexpr double readableContrast = 4.5;

// `ground` moved towards black or white, whichever leaves `text` the more readable, by the
// least that gives `text` this contrast on it (or as far as it goes).
QColor GroundForText(const QColor& ground, const QColor& text, double contrast);

// `text` moved towards `ground` as far as it still stands at `contrast` from it: a dimmed text
// that reads (or `text` itself, when even that is too close).
QColor TextTowards(const QColor& text, const QColor& ground, double contrast);
