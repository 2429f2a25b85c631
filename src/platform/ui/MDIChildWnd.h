#pragma once

#include "platform/ui/CmdTarget.h"

#include <QMdiSubWindow>

class CDocTemplate;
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
};
