// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/RecordingDC.h"

#include <climits>

CRect CRecordingDC::GetClipBox() const {
    if (m_bClipSet)
        return m_clip;
    // Half of INT_MAX, so that the width, 2 * far, still fits an int.
    constexpr int far = INT_MAX / 2;
    if (GetMapMode() == MM_TEXT)
        return {-far, -far, far, far};
    // Outside MM_TEXT y grows upwards, so top is the larger value.
    return {-far, far, far, -far};
}

void CRecordingDC::TextOut(int x, int y, const CString& text) {
    m_calls.push_back(
        {Call::textOut, GetMapMode(), x, y, 0, 0, text, std::nullopt, 0, IsStrikeOut()});
}

void CRecordingDC::CutTextOut(int x, int y, int nRight, const CString& text) {
    m_calls.push_back({Call::textOut, GetMapMode(), x, y, 0, 0, text, nRight, 0, IsStrikeOut()});
}

void CRecordingDC::LineTo(int x, int y) {
    m_calls.push_back({Call::lineTo, GetMapMode(), m_nPenX, m_nPenY, x, y, {}, std::nullopt});
    m_nPenX = x;
    m_nPenY = y;
}

void CRecordingDC::FillShade(const CRect& rect, int nShade) {
    m_calls.push_back({Call::fillShade,
                       GetMapMode(),
                       rect.left,
                       rect.top,
                       rect.right,
                       rect.bottom,
                       {},
                       std::nullopt,
                       nShade});
}
