// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/String.h"

// Mapping modes of a drawing surface. MM_TEXT: one unit a pixel, y down, (0, 0) the top left of
// the view's scrollable area. MM_LOENGLISH: one unit 0.01 inch, y up, (0, 0) the top left of the
// printable area, so everything on a page has y <= 0.
enum { MM_TEXT = 1, MM_LOENGLISH = 2 };

// How many shades a chart may fill with; a shade beyond is the same as its remainder.
inline constexpr int chartShades = 10;

// A rectangle in logical units of the surface's mapping mode, as the surface sees it (for
// MM_LOENGLISH top > bottom).
struct CRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// A drawing surface: a screen view, a printed page or a recording. Points are logical; each
// surface maps them to its device itself.
class CDC {
public:
    virtual ~CDC() = default;

    // Returns the previous mode.
    int SetMapMode(int nMapMode) {
        const int nOld = m_nMapMode;
        m_nMapMode = nMapMode;
        return nOld;
    }
    int GetMapMode() const { return m_nMapMode; }

    // Device pixels added to every mapped point: a scrolled screen view moves its origin here.
    void SetViewportOrg(int x, int y) {
        m_nOrgX = x;
        m_nOrgY = y;
    }
    int GetViewportOrgX() const { return m_nOrgX; }
    int GetViewportOrgY() const { return m_nOrgY; }

    // True while printing or writing a page; false on the screen.
    virtual bool IsPrinting() const = 0;
    // The part of the surface being drawn, in logical units of the current mapping mode: what a
    // paint must cover. Drawing outside it is allowed and has no effect.
    virtual CRect GetClipBox() const = 0;

    // `text` is drawn whole, its top-left corner at (x, y), on one row: line breaks inside it are
    // drawn where they stand, nothing is wrapped or cut.
    virtual void TextOut(int x, int y, const CString& text) = 0;
    // As TextOut, for a text in a column that ends at nRight: the characters that would reach
    // past nRight are left out, so that the text stops at the column's edge.
    virtual void CutTextOut(int x, int y, int nRight, const CString& text) = 0;
    void MoveTo(int x, int y) {
        m_nPenX = x;
        m_nPenY = y;
    }
    // The width `text` takes drawn by TextOut, in logical units of the current mapping mode.
    virtual int GetTextExtent(const CString& text) const = 0;
    // Texts drawn from now on are struck through (a value a change replaced) or not; returns the
    // previous state.
    bool SetStrikeOut(bool bStrikeOut) {
        const bool bOld = m_bStrikeOut;
        m_bStrikeOut = bStrikeOut;
        return bOld;
    }
    bool IsStrikeOut() const { return m_bStrikeOut; }
    // A thin solid black line from the current point; the current point moves to (x, y).
    virtual void LineTo(int x, int y) = 0;
    // Fills `rect` with shade `nShade` of the surface's chart shades (ChartShades): each surface
    // picks the colours that read on its own ground, screen or paper, light or dark.
    virtual void FillShade(const CRect& rect, int nShade) = 0;

protected:
    int m_nPenX = 0;
    int m_nPenY = 0;

private:
    int m_nMapMode = MM_TEXT;
    int m_nOrgX = 0;
    int m_nOrgY = 0;
    bool m_bStrikeOut = false;
};
