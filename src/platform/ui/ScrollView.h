// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/View.h"

#include <QPoint>
#include <QSize>

class QScrollBar;

// A view whose picture is larger than its window: it scrolls over a fixed total size with its
// scroll bars, the mouse wheel and the keys of a list (arrows, Page Up, Page Down, Home, End).
// A paint readies the surface with OnPrepareDC and draws the whole picture with OnDraw; the
// surface clips it to what is being painted.
class CScrollView : public CView {
    Q_OBJECT
public:
    explicit CScrollView(QWidget* parent = nullptr);

    // The picture's mapping mode and size, and how far a page and a line step move.
    void SetScrollSizes(int nMapMode, QSize sizeTotal, QSize sizePage, QSize sizeLine);
    QSize GetTotalSize() const { return m_totalSize; }
    // The picture's point shown at the window's top left.
    QPoint GetScrollPosition() const;
    void ScrollToPosition(QPoint pt);

    // Sets the view's mapping mode; on the screen the origin also moves by the scroll position.
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;

    QSize sizeHint() const override;

protected:
    // After the picture moved under the window, by any means.
    virtual void OnScrolled() {}

    void paintEvent(QPaintEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void wheelEvent(QWheelEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    // The part of the window left to the picture by the scroll bars.
    QRect ViewRect() const;
    void UpdateBars();

    QScrollBar* m_pHorz;
    QScrollBar* m_pVert;
    int m_nMapMode = 0;
    QSize m_totalSize;
    QSize m_pageSize;
    QSize m_lineSize;
};
