// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/MDIChildWnd.h"

#include "platform/core/Document.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/StandardIds.h"
#include "platform/ui/StylePixmaps.h"
#include "platform/ui/View.h"

#include <QCloseEvent>
#include <QMdiArea>

#include <algorithm>

namespace {

// The window under one that closed takes the activation, as on the desktop's multiple-document
// windows, maximised when the one that closed was.
void ActivateNext(QMdiArea& area, const QMdiSubWindow* pClosed, bool bMaximized) {
    if (area.activeSubWindow())
        return;
    // The history lists the latest activated window last, so the walk from its end meets the most
    // recently used one first.
    const QList<QMdiSubWindow*> windows = area.subWindowList(QMdiArea::ActivationHistoryOrder);
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        const auto* pFrame = qobject_cast<const CMDIChildWnd*>(*it);
        if (*it == pClosed || (*it)->isHidden() || (pFrame && pFrame->IsClosingByDocument()))
            continue;
        if (bMaximized)
            (*it)->showMaximized();
        area.setActiveSubWindow(*it);
        return;
    }
}

unsigned long long NextPlace() {
    static unsigned long long nPlaces = 0;
    return ++nPlaces;
}

} // namespace

QList<QMdiSubWindow*> WindowsInPlaceOrder(const QMdiArea& area) {
    QList<QMdiSubWindow*> windows = area.subWindowList(QMdiArea::CreationOrder);
    const auto place = [](const QMdiSubWindow* pWindow) {
        const auto* pFrame = qobject_cast<const CMDIChildWnd*>(pWindow);
        return pFrame ? pFrame->GetPlace() : 0;
    };
    std::ranges::stable_sort(windows, {}, place);
    return windows;
}

CMDIChildWnd::CMDIChildWnd(CDocTemplate* pOwner, CView* pView)
    : m_pOwner(pOwner), m_pView(pView), m_nPlace(NextPlace()) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWidget(pView);
    m_stateChanged = connect(this, &QMdiSubWindow::windowStateChanged, this, [this] {
        if (m_pOwner)
            m_pOwner->FrameChanged();
    });
    AddCommand(ID_FILE_CLOSE, [this] { OnFileClose(); });
    AddCommand(ID_FILE_SAVE, [this] { OnFileSave(); });
    AddCommand(ID_FILE_SAVE_AS, [this] { OnFileSaveAs(); });
}

CMDIChildWnd::~CMDIChildWnd() {
    disconnect(m_stateChanged);
    ReleaseStylePixmaps();
}

CDocument* CMDIChildWnd::GetActiveDocument() const {
    return m_pView ? m_pView->GetDocument() : nullptr;
}

void CMDIChildWnd::closeEvent(QCloseEvent* pEvent) {
    QMdiArea* pArea = mdiArea();
    // Both states are read before the close, which changes them. The current window is asked for,
    // not the active one, because it stays set while the application is in the background.
    const bool bWasActive = pArea && pArea->currentSubWindow() == this && !isHidden();
    const bool bWasMaximized = isMaximized();
    CloseWindow(pEvent);
    if (bWasActive && pEvent->isAccepted())
        ActivateNext(*pArea, this, bWasMaximized);
}

void CMDIChildWnd::CloseWindow(QCloseEvent* pEvent) {
    CDocument* pDoc = GetActiveDocument();
    if (m_bClosingByDocument || !pDoc || !m_pOwner) {
        QMdiSubWindow::closeEvent(pEvent);
        return;
    }
    // With two frames only this one goes and nothing is asked; with one, the document goes too.
    if (m_pOwner->GetFrames(pDoc).size() > 1) {
        // Another window, hidden or not, keeps the log open.
        QMdiSubWindow::closeEvent(pEvent);
        m_pOwner->FrameChanged();
        return;
    }
    if (!pDoc->SaveModified()) {
        pEvent->ignore();
        return;
    }
    m_pOwner->DocumentSaved(*pDoc);
    // Set before CloseDocument, so that a close reaching this frame during that call takes the
    // short way above instead of asking again.
    m_bClosingByDocument = true;
    m_pOwner->CloseDocument(pDoc);
    QMdiSubWindow::closeEvent(pEvent);
}

// Closes the document however many windows it has, unlike closing one window. A refused or failed
// save leaves everything open.
void CMDIChildWnd::OnFileClose() {
    CDocument* pDoc = GetActiveDocument();
    if (!pDoc || !pDoc->SaveModified())
        return;
    m_pOwner->DocumentSaved(*pDoc);
    m_pOwner->CloseDocument(pDoc);
}

void CMDIChildWnd::OnFileSave() {
    if (CDocument* pDoc = GetActiveDocument(); pDoc && pDoc->DoFileSave())
        m_pOwner->DocumentSaved(*pDoc);
}

void CMDIChildWnd::OnFileSaveAs() {
    if (CDocument* pDoc = GetActiveDocument(); pDoc && pDoc->DoSave(QString()))
        m_pOwner->DocumentSaved(*pDoc);
}
