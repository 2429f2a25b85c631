// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesktopPalettes.h"
#include "platform/paint/PainterDC.h"
#include "platform/ui/ColourContrast.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// A chart's part must stand out from its ground at 3:1, and the parts stacked on each other
// must part by lightness as well, so that they read in grey print.
constexpr double partContrast = 3.0;
constexpr double neighbourContrast = 1.3;

// The colour each shade fills with on a window of `palette`, as a list view paints it: its base
// with its text as the ink.
std::vector<QColor> ShadesOn(const QPalette& palette) {
    QImage image(chartShades * 10, 10, QImage::Format_RGB32);
    image.fill(palette.base().color());
    QPainter painter(&image);
    painter.setPen(palette.text().color());
    CPainterDC dc(painter, image.rect());
    for (int n = 0; n < chartShades; ++n)
        dc.FillShade({n * 10, 0, n * 10 + 10, 10}, n);
    painter.end();
    std::vector<QColor> colours;
    colours.reserve(chartShades);
    for (int n = 0; n < chartShades; ++n)
        colours.emplace_back(image.pixel(n * 10 + 5, 5));
    return colours;
}

TEST(ChartShadesTest, EveryShadeReadsOnEveryDesktopAndOnPaper) {
    std::vector<Desktop> grounds = Desktops();
    QPalette paper(Qt::white);
    paper.setColor(QPalette::Base, Qt::white);
    paper.setColor(QPalette::Text, Qt::black);
    grounds.push_back({"paper", paper});
    for (const Desktop& desktop : grounds) {
        const QColor base = desktop.palette.base().color();
        const std::vector<QColor> shades = ShadesOn(desktop.palette);
        for (int n = 0; n < chartShades; ++n) {
            const std::size_t k = static_cast<std::size_t>(n);
            EXPECT_NE(shades[k], base) << desktop.name << " shade " << n << " drew nothing";
            EXPECT_GE(ContrastRatio(shades[k], base), partContrast) << desktop.name << " " << n;
            if (n > 0) {
                EXPECT_GE(ContrastRatio(shades[k], shades[k - 1]), neighbourContrast)
                    << desktop.name << " " << n;
            }
        }
    }
}

} // namespace
