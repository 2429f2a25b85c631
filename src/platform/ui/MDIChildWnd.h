// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/CmdTarget.h"

#include <QMdiSubWindow>

class CDocTemplate;
class QMdiArea;
class CDocument;
class CView;

// A log window inside the main window: one view of one document. Closing the last window of a
// document (hidden ones count) closes the document, after asking to save it.
class CMDIChildWnd : public QMdiSubWindow, public CCmdTarget {
    Q_OBJECT
public:
    // `pOwner` is the template that owns the document: it closes it with its last window.
    CMDIChildWnd(CDocTemplate* pOwner, CView* pView);
    ~CMDIChildWnd() override;

    CView* GetActiveView() const { return m_pView; }
    CDocument* GetActiveDocument() const;
    CDocTemplate* GetDocumentOwner() const { return m_pOwner; }
    // Set by the document's closing so that it does not ask again.
    void SetClosingByDocument() { m_bClosingByDocument = true; }
    bool IsClosingByDocument() const { return m_bClosingByDocument; }
    // Where the window stands among the log windows (the Window menu's numbers, the captions'
    // window numbers): each new window comes after those opened before it; one opened in place
    // of another takes that one's place.
    void TakePlaceOf(const CMDIChildWnd& other) { m_nPlace = other.m_nPlace; }
    unsigned long long GetPlace() const { return m_nPlace; }

protected:
    void closeEvent(QCloseEvent* pEvent) override;

private:
    void CloseWindow(QCloseEvent* pEvent);
    void OnFileClose();
    void OnFileSave();
    void OnFileSaveAs();

    CDocTemplate* m_pOwner;
    CView* m_pView;
    // The base window still says its state changed while it is destroyed, after this part is
    // gone: the destructor cuts this connection first.
    QMetaObject::Connection m_stateChanged;
    bool m_bClosingByDocument = false;
    unsigned long long m_nPlace;
};

// The log windows of `area` by their places; windows of the same place in the order they were
// made.
QList<QMdiSubWindow*> WindowsInPlaceOrder(const QMdiArea& area);
