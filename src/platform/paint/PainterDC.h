// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/DC.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QRect>

class QPainter;

// A drawing surface over a QPainter that is already open on its device. Logical points are
// mapped to device points here: MM_TEXT one unit a device pixel, y down; MM_LOENGLISH one unit
// 0.01 inch at the device's resolution, y up. Glyphs are always drawn upright at the mapped
// point; nothing flips the painter. Texts read left to right whatever the layout direction of
// the desktop or the widget: a row's columns are fixed places, and numbers keep their order.
class CPainterDC : public CDC {
public:
    // A screen paint: `painter` is open on the widget or image, `paintRect` is the area being
    // painted in device pixels (the paint event's rect). The screen font; texts and lines in the
    // painter's pen colour as it stands (the palette's text colour on a widget). A scrolled view
    // moves the origin with SetViewportOrg(-scrollX, -scrollY).
    CPainterDC(QPainter& painter, const QRect& paintRect);
    // A page: `painter` is open on a printer or PDF writer whose painting origin is the top left
    // of the printable area (Qt's default, not full-page mode); the whole printable area is
    // drawn. The paper font in black. Its device points are 1/360 inch at any resolution: the
    // painter is scaled to the device, so a page is the same on every printer.
    explicit CPainterDC(QPainter& painter);

    bool IsPrinting() const override { return m_bPage; }
    CRect GetClipBox() const override;
    // Control characters (line breaks, tabs) take one blank's width each and draw nothing, so
    // a text with line breaks stays on its row and keeps its length in character cells.
    void TextOut(int x, int y, const CString& text) override;
    // Whole characters only: a character is drawn when its advance ends at or left of nRight.
    void CutTextOut(int x, int y, int nRight, const CString& text) override;
    int GetTextExtent(const CString& text) const override;
    void LineTo(int x, int y) override;
    // The shades of a dark ground where the ink is light (a dark style's window), else those of
    // a light one.
    void FillShade(const CRect& rect, int nShade) override;

    // The height of the device's drawable area in 0.01 inch: a page's printable height.
    int GetPageHeight() const;

    // About 12 pixels, fixed pitch: a line fits the 18-pixel row pitch.
    static QFont ScreenFont();
    // 10 points, fixed pitch, its size in the page's device points.
    static QFont PaperFont();

private:
    QFontMetricsF Metrics() const;
    // The painter's font struck through while the surface's texts are.
    void FollowStrikeOut();
    double ToDeviceX(int x) const;
    double ToDeviceY(int y) const;

    QPainter& m_painter;
    QRect m_deviceClip;
    bool m_bPage;
    int m_nDpiX;
    int m_nDpiY;
    QColor m_inkColor;
    double m_dAscent = 0;
};
