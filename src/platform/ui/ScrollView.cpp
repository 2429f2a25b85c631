// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/ScrollView.h"

#include "platform/paint/PainterDC.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>

namespace {

int BarRange(int nTotal, int nShown) {
    return std::max(0, nTotal - nShown);
}

} // namespace

CScrollView::CScrollView(QWidget* parent)
    : CView(parent), m_pHorz(new QScrollBar(Qt::Horizontal, this)),
      m_pVert(new QScrollBar(Qt::Vertical, this)) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The rows stand at fixed places from the left; the bars scroll the same way on a
    // right-to-left desktop.
    setLayoutDirection(Qt::LeftToRight);
    for (QScrollBar* pBar : {m_pHorz, m_pVert}) {
        pBar->setFocusPolicy(Qt::NoFocus);
        pBar->hide();
        connect(pBar, &QScrollBar::valueChanged, this, [this] {
            update(ViewRect());
            OnScrolled();
        });
    }
}

void CScrollView::SetScrollSizes(int nMapMode, QSize sizeTotal, QSize sizePage, QSize sizeLine) {
    m_nMapMode = nMapMode;
    m_totalSize = sizeTotal;
    m_pageSize = sizePage;
    m_lineSize = sizeLine;
    UpdateBars();
    // New sizes can leave both bar values as they were, and then no bar would ask for the repaint.
    update();
}

QPoint CScrollView::GetScrollPosition() const {
    return {m_pHorz->value(), m_pVert->value()};
}

void CScrollView::ScrollToPosition(QPoint pt) {
    m_pHorz->setValue(pt.x());
    m_pVert->setValue(pt.y());
}

void CScrollView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) {
    if (m_nMapMode)
        pDC->SetMapMode(m_nMapMode);
    if (!pDC->IsPrinting()) {
        const QPoint pos = GetScrollPosition();
        // The sign is reversed: at position 30 the origin goes to -30, bringing what lay 30 down
        // to the window's top.
        pDC->SetViewportOrg(-pos.x(), -pos.y());
    }
    CView::OnPrepareDC(pDC, pInfo);
}

QSize CScrollView::sizeHint() const {
    return m_totalSize.isEmpty() ? CView::sizeHint() : m_totalSize;
}

QRect CScrollView::ViewRect() const {
    QRect area = rect();
    // QRect's right and bottom edges are inclusive: a bar at x 84 leaves columns 0 to 83.
    if (m_pVert->isVisible())
        area.setRight(m_pVert->x() - 1);
    if (m_pHorz->isVisible())
        area.setBottom(m_pHorz->y() - 1);
    return area;
}

void CScrollView::UpdateBars() {
    // A bar takes room from the other direction, which may then need its bar too.
    const int nBarWidth = m_pVert->sizeHint().width();
    const int nBarHeight = m_pHorz->sizeHint().height();
    bool bVert = m_totalSize.height() > height();
    bool bHorz = m_totalSize.width() > width() - (bVert ? nBarWidth : 0);
    // In a 100 by 100 window with bars 16 thick, a picture 200 by 95 first needs no vertical bar,
    // but the horizontal one leaves 84 rows, so now it does. No third look is needed: this turns
    // bVert on only when bHorz is already on.
    bVert = m_totalSize.height() > height() - (bHorz ? nBarHeight : 0);
    const int nShownWidth = width() - (bVert ? nBarWidth : 0);
    const int nShownHeight = height() - (bHorz ? nBarHeight : 0);

    m_pVert->setGeometry(nShownWidth, 0, nBarWidth, nShownHeight);
    m_pHorz->setGeometry(0, nShownHeight, nShownWidth, nBarHeight);
    // Setting the range also pulls the value back into it, so a grown window cannot stay scrolled
    // past the picture's end.
    m_pVert->setRange(0, bVert ? BarRange(m_totalSize.height(), nShownHeight) : 0);
    m_pHorz->setRange(0, bHorz ? BarRange(m_totalSize.width(), nShownWidth) : 0);
    m_pVert->setPageStep(m_pageSize.height());
    m_pVert->setSingleStep(m_lineSize.height());
    m_pHorz->setPageStep(m_pageSize.width());
    m_pHorz->setSingleStep(m_lineSize.width());
    m_pVert->setVisible(bVert);
    m_pHorz->setVisible(bHorz);
}

void CScrollView::paintEvent(QPaintEvent* pEvent) {
    const QRect area = pEvent->rect() & ViewRect();
    if (area.isEmpty())
        return;
    QPainter painter(this);
    painter.setClipRect(area);
    // The widget is marked opaque, so Qt erases nothing beforehand; old pixels would stay wherever
    // OnDraw paints nothing.
    painter.fillRect(area, palette().base());
    painter.setPen(palette().text().color());
    CPainterDC dc(painter, area);
    OnPrepareDC(&dc);
    OnDraw(&dc);
}

void CScrollView::resizeEvent(QResizeEvent* pEvent) {
    CView::resizeEvent(pEvent);
    UpdateBars();
}

void CScrollView::wheelEvent(QWheelEvent* pEvent) {
    const bool bAcross = pEvent->modifiers() & Qt::AltModifier ||
                         std::abs(pEvent->angleDelta().x()) > std::abs(pEvent->angleDelta().y());
    QScrollBar* pBar = bAcross ? m_pHorz : m_pVert;
    QCoreApplication::sendEvent(pBar, pEvent);
}

void CScrollView::keyPressEvent(QKeyEvent* pEvent) {
    // Keypad arrows carry KeypadModifier and still scroll; with Shift, Ctrl or Alt the key goes to
    // the base class.
    if (pEvent->modifiers() & ~Qt::KeypadModifier) {
        CView::keyPressEvent(pEvent);
        return;
    }
    const auto step = [](QScrollBar* pBar, QAbstractSlider::SliderAction action) {
        pBar->triggerAction(action);
    };
    switch (pEvent->key()) {
    case Qt::Key_Up:
        step(m_pVert, QAbstractSlider::SliderSingleStepSub);
        break;
    case Qt::Key_Down:
        step(m_pVert, QAbstractSlider::SliderSingleStepAdd);
        break;
    case Qt::Key_Left:
        step(m_pHorz, QAbstractSlider::SliderSingleStepSub);
        break;
    case Qt::Key_Right:
        step(m_pHorz, QAbstractSlider::SliderSingleStepAdd);
        break;
    case Qt::Key_PageUp:
        step(m_pVert, QAbstractSlider::SliderPageStepSub);
        break;
    case Qt::Key_PageDown:
        step(m_pVert, QAbstractSlider::SliderPageStepAdd);
        break;
    case Qt::Key_Home:
        step(m_pVert, QAbstractSlider::SliderToMinimum);
        step(m_pHorz, QAbstractSlider::SliderToMinimum);
        break;
    case Qt::Key_End:
        // Unlike Home, End leaves the horizontal position alone.
        step(m_pVert, QAbstractSlider::SliderToMaximum);
        break;
    default:
        CView::keyPressEvent(pEvent);
        return;
    }
    pEvent->accept();
}
