// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/CmdTarget.h"

#include <QWidget>

class CDC;
class CDocument;
class CObject;
class CPrintInfo;

// A window that shows one document. It is told of the document at its first update and
// whenever a command asks it to refresh; it keeps no records of its own.
class CView : public QWidget, public CCmdTarget {
    Q_OBJECT
public:
    explicit CView(QWidget* parent = nullptr);
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }
    // Attaches the view to its document (once, when its frame is made).
    void SetDocument(CDocument* pDocument);

    // Called once its frame has made the view; false when it cannot be made.
    virtual bool OnCreate() { return true; }
    // First update after the view is attached: by default the same as OnUpdate with no hint.
    virtual void OnInitialUpdate();
    virtual void OnUpdate(CView* pSender, long lHint, CObject* pHint);

    // Paints the view, on the screen or, unless OnPrint says otherwise, on a page.
    virtual void OnDraw(CDC* pDC);
    // Readies a surface before each paint and each printed page.
    virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr);

    // The print command (57607) of the views that take it: OnPreparePrinting, then the job on
    // the printer: OnBeginPrinting, OnPrepareDC and OnPrint for each page, OnEndPrinting.
    void OnFilePrint();
    // Before the job; false cancels it. The default is DoPreparePrinting.
    virtual bool OnPreparePrinting(CPrintInfo* pInfo);
    // The standard print dialog; false when it was cancelled.
    bool DoPreparePrinting(CPrintInfo* pInfo);
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo);

protected:
    // For a view of figures of the whole document: from now on it is updated once each change
    // to the document is done (a command changes it in several steps, marking it modified before
    // it is whole). A hidden view is not: it catches up in its showEvent.
    void FollowChanges();
    // One update once the change in hand is done, when the view is shown.
    void UpdateSoon();

private:
    CDocument* m_pDocument = nullptr;
    bool m_bFollowing = false;
    bool m_bUpdateDue = false;
};
