// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/View.h"

#include "platform/core/Document.h"

CView::CView(QWidget* parent) : QWidget(parent) {}

CView::~CView() {
    if (!m_pDocument)
        return;
    if (m_bFollowing)
        m_pDocument->StopHearingChanges(this);
    m_pDocument->RemoveView(this);
}

void CView::SetDocument(CDocument* pDocument) {
    if (m_pDocument)
        m_pDocument->RemoveView(this);
    m_pDocument = pDocument;
    if (m_pDocument)
        m_pDocument->AddView(this);
}

void CView::OnInitialUpdate() {
    OnUpdate(nullptr, 0, nullptr);
}

void CView::OnUpdate(CView*, long, CObject*) {
    update();
}

void CView::FollowChanges() {
    if (!m_pDocument)
        return;
    m_bFollowing = true;
    m_pDocument->HearChanges(this, [this] { UpdateSoon(); });
}

void CView::UpdateSoon() {
    if (m_bUpdateDue || !isVisible())
        return;
    m_bUpdateDue = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_bUpdateDue = false;
            OnUpdate(nullptr, 0, nullptr);
        },
        Qt::QueuedConnection);
}
