// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/ColourContrast.h"

#include <algorithm>
#include <cmath>

namespace {

double Luminance(const QColor& c) {
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

QColor Towards(const QColor& from, const QColor& to, int nStep, int nSteps) {
    const auto mix = [&](int f, int t) { return f + (t - f) * nStep / nSteps; };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()),
                  mix(from.blue(), to.blue()));
}

} // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor GroundForText(const QColor& ground, const QColor& text, double contrast) {
    const QColor end = ContrastRatio(text, Qt::black) > ContrastRatio(text, Qt::white)
                           ? QColor(Qt::black)
                           : QColor(Qt::white);
    constexpr int nSteps = 64;
    for (int nStep = 0; nStep < nSteps; ++nStep) {
        const QColor moved = Towards(ground, end, nStep, nSteps);
        if (ContrastRatio(moved, text) >= contrast)
            return moved;
    }
    return end;
}

QColor TextTowards(const QColor& text, const QColor& ground, double contrast) {
    constexpr int nSteps = 64;
    QColor dimmed = text;
    for (int nStep = 1; nStep < nSteps; ++nStep) {
        const QColor moved = Towards(text, ground, nStep, nSteps);
        if (ContrastRatio(moved, ground) < contrast)
            break;
        dimmed = moved;
    }
    return dimmed;
}
