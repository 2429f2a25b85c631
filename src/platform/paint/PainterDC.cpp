// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/paint/PainterDC.h"

#include "platform/core/Windows1252.h"
#include "platform/paint/ChartShades.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace {

constexpr int unitsPerInch = 100; // MM_LOENGLISH
// A page is drawn at this resolution and scaled to its device's: fonts come in whole pixels, and
// at 96 dpi a 10-point font would round to 9.75 points and its words drift along the line. At
// 360 it is 50 pixels exactly, small enough for the font engine to keep its glyphs: at 7200 its
// 1000-pixel outlines were loaded again for every text, most of a long print's time.
constexpr int paperDpi = 360;

QFont FixedPitch(const char* family) {
    QFont font(QString::fromLatin1(family));
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setKerning(false);
    return font;
}

// Turns each control character, tabs and line breaks included, into one space, so the text keeps
// its length and fixed-pitch columns stay aligned.
QString Drawable(const CString& text) {
    QString s = DecodeWindows1252(text);
    for (QChar& ch : s) {
        if (ch.category() == QChar::Other_Control)
            ch = u' ';
    }
    return s;
}

} // namespace

QFont CPainterDC::ScreenFont() {
    QFont font = FixedPitch("DejaVu Sans Mono");
    font.setPixelSize(12);
    return font;
}

QFont CPainterDC::PaperFont() {
    QFont font = FixedPitch("DejaVu Sans Mono");
    // Unhinted outlines scale exactly, so the page looks the same at any resolution.
    font.setHintingPreference(QFont::PreferNoHinting);
    // 10 points are 10 * 7200 / 72 = 1000 whole pixels, so nothing is rounded.
    font.setPixelSize(10 * paperDpi / 72);
    return font;
}

CPainterDC::CPainterDC(QPainter& painter, const QRect& paintRect)
    : m_painter(painter), m_deviceClip(paintRect), m_bPage(false),
      m_nDpiX(painter.device()->logicalDpiX()), m_nDpiY(painter.device()->logicalDpiY()),
      m_inkColor(painter.pen().color()) {
    m_painter.setLayoutDirection(Qt::LeftToRight);
    m_painter.setFont(ScreenFont());
    m_dAscent = QFontMetricsF(m_painter.font(), m_painter.device()).ascent();
}

CPainterDC::CPainterDC(QPainter& painter)
    : m_painter(painter), m_bPage(true), m_nDpiX(paperDpi), m_nDpiY(paperDpi),
      m_inkColor(Qt::black) {
    const QPaintDevice& device = *painter.device();
    const double sx = static_cast<double>(device.logicalDpiX()) / paperDpi;
    const double sy = static_cast<double>(device.logicalDpiY()) / paperDpi;
    // The page size in grid units: 5100 dots at 600 dpi have a scale of 1/12 and give 61200, or
    // 8.5 inches.
    m_deviceClip = QRect(0, 0, static_cast<int>(std::lround(device.width() / sx)),
                         static_cast<int>(std::lround(device.height() / sy)));
    m_painter.scale(sx, sy);
    m_painter.setLayoutDirection(Qt::LeftToRight);
    m_painter.setPen(QPen(m_inkColor));
    m_painter.setFont(PaperFont());
    m_dAscent = QFontMetricsF(m_painter.font()).ascent();
}

double CPainterDC::ToDeviceX(int x) const {
    const double d =
        GetMapMode() == MM_LOENGLISH ? static_cast<double>(x) * m_nDpiX / unitsPerInch : x;
    return d + GetViewportOrgX();
}

double CPainterDC::ToDeviceY(int y) const {
    // Logical y grows upwards in MM_LOENGLISH and device y downwards, hence the sign: on a page,
    // -100 becomes 7200, one inch down.
    const double d =
        GetMapMode() == MM_LOENGLISH ? -static_cast<double>(y) * m_nDpiY / unitsPerInch : y;
    return d + GetViewportOrgY();
}

CRect CPainterDC::GetClipBox() const {
    const double left = m_deviceClip.x() - GetViewportOrgX();
    const double top = m_deviceClip.y() - GetViewportOrgY();
    const double right = left + m_deviceClip.width();
    const double bottom = top + m_deviceClip.height();
    if (GetMapMode() != MM_LOENGLISH)
        return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right),
                static_cast<int>(bottom)};
    const double sx = static_cast<double>(unitsPerInch) / m_nDpiX;
    const double sy = static_cast<double>(unitsPerInch) / m_nDpiY;
    // Rounds outwards on all four sides, so a partly visible unit counts as visible. With y
    // growing upwards, that means up for the top and down for the bottom.
    return {static_cast<int>(std::floor(left * sx)), static_cast<int>(std::ceil(-top * sy)),
            static_cast<int>(std::ceil(right * sx)), static_cast<int>(std::floor(-bottom * sy))};
}

QFontMetricsF CPainterDC::Metrics() const {
    return m_bPage ? QFontMetricsF(m_painter.font())
                   : QFontMetricsF(m_painter.font(), m_painter.device());
}

void CPainterDC::FollowStrikeOut() {
    if (m_painter.font().strikeOut() == IsStrikeOut())
        return;
    QFont font = m_painter.font();
    font.setStrikeOut(IsStrikeOut());
    m_painter.setFont(font);
}

void CPainterDC::TextOut(int x, int y, const CString& text) {
    FollowStrikeOut();
    m_painter.drawText(QPointF(ToDeviceX(x), ToDeviceY(y) + m_dAscent), Drawable(text));
}

int CPainterDC::GetTextExtent(const CString& text) const {
    const double width = Metrics().horizontalAdvance(Drawable(text));
    if (GetMapMode() != MM_LOENGLISH)
        return static_cast<int>(std::lround(width));
    return static_cast<int>(std::lround(width * unitsPerInch / m_nDpiX));
}

void CPainterDC::CutTextOut(int x, int y, int nRight, const CString& text) {
    FollowStrikeOut();
    const QFontMetricsF metrics = Metrics();
    const double room = ToDeviceX(nRight) - ToDeviceX(x);
    const QString drawable = Drawable(text);
    double width = 0;
    qsizetype n = 0;
    for (; n < drawable.size(); ++n) {
        width += metrics.horizontalAdvance(drawable[n]);
        if (width > room + 1e-6)
            break;
    }
    m_painter.drawText(QPointF(ToDeviceX(x), ToDeviceY(y) + m_dAscent), drawable.first(n));
}

void CPainterDC::LineTo(int x, int y) {
    // One logical unit wide: a pixel on the screen, 0.01 inch on paper.
    const double width = GetMapMode() == MM_LOENGLISH
                             ? std::max(1.0, static_cast<double>(m_nDpiY) / unitsPerInch)
                             : 1.0;
    // Flat caps end the line exactly at its end points; square ones would lengthen it by half its
    // width at each end.
    m_painter.setPen(QPen(m_inkColor, width, Qt::SolidLine, Qt::FlatCap));
    m_painter.drawLine(QPointF(ToDeviceX(m_nPenX), ToDeviceY(m_nPenY)),
                       QPointF(ToDeviceX(x), ToDeviceY(y)));
    // The pen position is kept in logical units, so the next LineTo() goes on from here even if
    // the origin has changed.
    m_nPenX = x;
    m_nPenY = y;
}

void CPainterDC::FillShade(const CRect& rect, int nShade) {
    const bool bDarkGround = m_inkColor.lightnessF() > 0.5;
    const QColor& colour =
        ChartShades(bDarkGround)[static_cast<std::size_t>(std::abs(nShade) % chartShades)];
    m_painter.fillRect(QRectF(QPointF(ToDeviceX(rect.left), ToDeviceY(rect.top)),
                              QPointF(ToDeviceX(rect.right), ToDeviceY(rect.bottom)))
                           .normalized(),
                       colour);
}

int CPainterDC::GetPageHeight() const {
    // In hundredths of an inch: 79200 grid units * 100 / 7200 = 1100 for 11 inches. Multiplying
    // first keeps the fraction that integer division would drop.
    return m_deviceClip.height() * unitsPerInch / m_nDpiY;
}
