// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/DocTemplate.h"

#include "platform/core/Document.h"
#include "platform/core/DocumentWatcher.h"
#include "platform/core/MessageBox.h"
#include "platform/core/StringTable.h"
#include "platform/core/WaitCursor.h"
#include "platform/ui/LogChangeWatch.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/View.h"

#include <QEvent>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStringList>

namespace {

// Resolves links and relative parts so that two spellings of one file compare equal.
// canonicalFilePath is empty for a file that does not exist, so the absolute path stands in and a
// document whose file is gone can still be found.
QString CanonicalPath(const QString& path) {
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

// For a window whose making or filling failed. The view drops its document before the delete, and
// the delete is immediate because the caller destroys the document next.
void DestroyFrame(CMDIChildWnd* pFrame) {
    pFrame->SetClosingByDocument();
    if (CView* pView = pFrame->GetActiveView())
        pView->SetDocument(nullptr);
    delete pFrame;
}

// A new window is as large as its view asks, as far as the area has room. A log opened as the
// program starts is shown before the desktop has given the main window the whole screen, so
// until the window has all it asks for, it grows with the area; once the user sizes it, the
// size is theirs.
class CGrowToView : public QObject {
public:
    explicit CGrowToView(QMdiSubWindow& frame) : QObject(&frame), m_frame(frame) {
        Grow();
        frame.mdiArea()->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override {
        if (pEvent->type() == QEvent::Resize) {
            // A size other than the last one given means that somebody else sized the window, so
            // growing ends for good.
            if (m_frame.size() != m_given || m_frame.isMaximized() || m_frame.isMinimized())
                deleteLater();
            else
                Grow();
        }
        return QObject::eventFilter(pWatched, pEvent);
    }

private:
    void Grow() {
        const QSize wanted = m_frame.sizeHint();
        const QSize room = m_frame.mdiArea()->viewport()->size();
        // Growth goes one way: if 800x600 is wanted and the room is 640x480, the window gets
        // 640x480; room of 1000x500 makes it 800x500, and a smaller area later takes nothing back.
        m_given = wanted.boundedTo(room).expandedTo(m_given);
        m_frame.resize(m_given);
        if (m_given == wanted)
            deleteLater();
    }

    QMdiSubWindow& m_frame;
    QSize m_given;
};

} // namespace

CDocTemplate::CDocTemplate(const CRuntimeClass* pDocClass, ViewFactory viewFactory,
                           QString docString, QIcon icon)
    : m_pDocClass(pDocClass), m_viewFactory(std::move(viewFactory)),
      m_strDocString(std::move(docString)), m_icon(std::move(icon)) {}

CDocTemplate::~CDocTemplate() {
    // Closing calls the host's frameChanged for each document, so whatever that callback uses must
    // outlive the template.
    CloseAllDocuments();
}

QString CDocTemplate::GetDocString(DocStringIndex index) const {
    const QStringList fields = m_strDocString.split(u'\n');
    return index < fields.size() ? fields[index] : QString();
}

void CDocTemplate::SetHost(Host host) {
    m_host = std::move(host);
    if (m_host.pArea && !m_pChangeWatch)
        m_pChangeWatch = std::make_unique<CLogChangeWatch>(*this);
}

void CDocTemplate::FrameChanged() const {
    if (m_pChangeWatch)
        m_pChangeWatch->Refresh();
    if (m_host.frameChanged)
        m_host.frameChanged();
}

void CDocTemplate::DocumentSaved(const CDocument& doc) const {
    if (m_host.saved)
        m_host.saved(doc.GetPathName());
    FrameChanged();
}

void CDocTemplate::SetStatusText(const QString& text) const {
    if (m_host.status)
        m_host.status(text);
}

CDocument* CDocTemplate::OpenDocumentFile(const QString& path, bool bMakeVisible) {
    if (path.isEmpty())
        return MakeDocument(
            [this](CDocument& doc) {
                return FillNew(doc, [](CDocument& fresh) { return fresh.OnNewDocument(); });
            },
            bMakeVisible);
    return MakeDocument(
        [this, &path](CDocument& doc) {
            // Either way of filling the document names it after the file.
            if (!doc.TakeLock(path))
                return false;
            const CWaitCursor wait;
            return (m_host.recover && m_host.recover(doc, path)) || doc.OnOpenDocument(path);
        },
        bMakeVisible);
}

CDocument* CDocTemplate::OpenRecovered(const std::function<bool(CDocument&)>& fill) {
    return MakeDocument([&](CDocument& doc) { return FillNew(doc, fill); }, true);
}

// The number is used up only when the step succeeds: after two new logs the title ends in 3, and
// if that step fails the next try ends in 3 again. Closing a log does not free its number.
bool CDocTemplate::FillNew(CDocument& doc, const std::function<bool(CDocument&)>& step) {
    doc.SetTitle(GetDocString(docName) + QString::number(m_nUntitledCount + 1));
    if (!step(doc))
        return false;
    ++m_nUntitledCount;
    return true;
}

CDocument* CDocTemplate::MakeDocument(const std::function<bool(CDocument&)>& fill,
                                      bool bMakeVisible) {
    std::unique_ptr<CDocument> pOwned(
        m_pDocClass ? dynamic_cast<CDocument*>(m_pDocClass->CreateObject()) : nullptr);
    if (!pOwned) {
        AfxMessageBox(LoadResourceString(IDP_FAILED_TO_CREATE_DOC));
        return nullptr;
    }
    CDocument* pDoc = pOwned.get();
    m_docList.push_back(std::move(pOwned));
    // Looks the document up by address, not by position, so it stays right if the list changed
    // while the document was being filled.
    const auto forget = [&] {
        std::erase_if(m_docList, [&](const auto& p) { return p.get() == pDoc; });
    };

    CMDIChildWnd* pFrame = CreateNewFrame(pDoc, nullptr);
    if (!pFrame) {
        AfxMessageBox(LoadResourceString(IDP_FAILED_TO_CREATE_DOC));
        forget();
        return nullptr;
    }
    if (!fill(*pDoc)) {
        // The window goes before the document, because its view still points to it.
        DestroyFrame(pFrame);
        forget();
        return nullptr;
    }
    InitialUpdateFrame(pFrame, pDoc, bMakeVisible);
    return pDoc;
}

CMDIChildWnd* CDocTemplate::CreateNewFrame(CDocument* pDoc, CMDIChildWnd* pOther) {
    QMdiArea* pArea = m_host.pArea;
    if (!pArea || !m_viewFactory)
        return nullptr;
    CView* pView = m_viewFactory();
    if (!pView)
        return nullptr;
    CDocTemplate* pOwner = pOther ? pOther->GetDocumentOwner() : this;
    auto* pFrame = new CMDIChildWnd(pOwner, pView);
    if (pOther)
        pFrame->TakePlaceOf(*pOther);
    pFrame->setWindowIcon(m_icon);
    pView->SetDocument(pDoc);
    if (!pView->OnCreate()) {
        DestroyFrame(pFrame);
        return nullptr;
    }
    pArea->addSubWindow(pFrame);
    pFrame->hide();
    return pFrame;
}

void CDocTemplate::InitialUpdateFrame(CMDIChildWnd* pFrame, CDocument* pDoc, bool bMakeVisible) {
    if (CView* pView = pFrame->GetActiveView(); pView && pView->GetDocument() == pDoc)
        pView->OnInitialUpdate();
    if (bMakeVisible) {
        // Sizes the window before it is shown. The frame must already be in the area, and it owns
        // this object, which also deletes itself when done.
        new CGrowToView(*pFrame);
        pFrame->show();
        pFrame->mdiArea()->setActiveSubWindow(pFrame);
        if (CView* pView = pFrame->GetActiveView())
            pView->setFocus();
    }
    FrameChanged();
}

CDocument* CDocTemplate::FindDocument(const QString& path) const {
    const QString wanted = CanonicalPath(path);
    for (const auto& pDoc : m_docList) {
        // A log never saved has no path and can match no file.
        if (!pDoc->GetPathName().isEmpty() && CanonicalPath(pDoc->GetPathName()) == wanted)
            return pDoc.get();
    }
    return nullptr;
}

std::vector<CMDIChildWnd*> CDocTemplate::GetFrames(const CDocument* pDoc) const {
    std::vector<CMDIChildWnd*> frames;
    QMdiArea* pArea = m_host.pArea;
    if (!pArea || !pDoc)
        return frames;
    // Searches the whole area by document, so windows that other templates attached to it are
    // found too.
    for (QMdiSubWindow* pWindow : pArea->subWindowList(QMdiArea::CreationOrder)) {
        auto* pFrame = qobject_cast<CMDIChildWnd*>(pWindow);
        if (pFrame && pFrame->GetActiveDocument() == pDoc)
            frames.push_back(pFrame);
    }
    return frames;
}

// Stops at the first refusal; documents saved before it stay saved, and nothing is closed here.
bool CDocTemplate::SaveAllModified() {
    for (const auto& pDoc : m_docList) {
        if (!pDoc->SaveModified())
            return false;
    }
    return true;
}

// Does not ask to save, so callers do that first, for instance through SaveAllModified. A document
// not in the list is ignored.
void CDocTemplate::CloseDocument(CDocument* pDoc) {
    const auto it = std::find_if(m_docList.begin(), m_docList.end(),
                                 [&](const auto& p) { return p.get() == pDoc; });
    if (it == m_docList.end())
        return;
    // The windows go first, so that no view outlives its document; all of them are going before
    // the first closes, so that none of them takes the activation.
    const std::vector<CMDIChildWnd*> frames = GetFrames(pDoc);
    for (CMDIChildWnd* pFrame : frames)
        pFrame->SetClosingByDocument();
    for (CMDIChildWnd* pFrame : frames) {
        pFrame->close();
        pFrame->deleteLater();
    }
    // deleteLater leaves the views alive until the event loop runs, so they are detached here. The
    // list is copied because detaching may change it.
    const std::vector<CView*> views = pDoc->GetViews();
    for (CView* pView : views)
        pView->SetDocument(nullptr);
    // The watcher is told while the document still has its contents and path.
    if (CDocumentWatcher* pWatcher = CDocument::GetWatcher())
        pWatcher->OnClosed(*pDoc);
    // Taken off the list before it is emptied, so that FindDocument cannot return a half-destroyed
    // document. Nothing above may add to or remove from the list, or the iterator would no longer
    // hold.
    std::unique_ptr<CDocument> pOwned = std::move(*it);
    m_docList.erase(it);
    pOwned->DeleteContents();
    pOwned.reset();
    FrameChanged();
}

void CDocTemplate::CloseAllDocuments() {
    while (!m_docList.empty())
        CloseDocument(m_docList.back().get());
}
