#pragma once

#include "platform/ui/CmdTarget.h"

#include <QWidget>

class CDocument;
class CObject;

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

private:
    CDocument* m_pDocument = nullptr;
};
