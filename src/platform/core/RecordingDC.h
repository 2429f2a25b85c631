// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/DC.h"
#include "platform/core/String.h"

#include <optional>
#include <vector>

// A drawing surface that draws nothing and keeps every call, for tests: what a page or a paint
// would show, by position and text.
class CRecordingDC : public CDC {
public:
    struct Call {
        enum Kind { textOut, lineTo, fillShade };
        Kind kind = textOut;
        int nMapMode = MM_TEXT;
        int x = 0; // text: its top-left corner; line: where it starts; fill: left, top
        int y = 0;
        int x2 = 0; // line: where it ends; fill: right, bottom
        int y2 = 0;
        CString text;
        std::optional<int> nRight; // a cut text: the edge it stops at
        int nShade = 0;            // a fill: its shade
        bool bStruck = false;      // a text: struck through
    };
    // The width the surface gives each character of a text: it has no font.
    static constexpr int charExtent = 8;

    explicit CRecordingDC(bool bPrinting = false) : m_bPrinting(bPrinting) {}

    bool IsPrinting() const override { return m_bPrinting; }
    // Until SetClipBox, the whole plane in whichever mode is set.
    CRect GetClipBox() const override;
    void SetClipBox(const CRect& rect) {
        m_clip = rect;
        m_bClipSet = true;
    }

    void TextOut(int x, int y, const CString& text) override;
    // Keeps the whole text and the edge: the surface has no font to cut by.
    void CutTextOut(int x, int y, int nRight, const CString& text) override;
    int GetTextExtent(const CString& text) const override { return charExtent * text.GetLength(); }
    void LineTo(int x, int y) override;
    void FillShade(const CRect& rect, int nShade) override;

    const std::vector<Call>& Calls() const { return m_calls; }

private:
    bool m_bPrinting;
    bool m_bClipSet = false;
    CRect m_clip;
    std::vector<Call> m_calls;
};
