// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/LogChangeWatch.h"

#include "platform/core/Document.h"
#include "platform/core/MessageBox.h"
#include "platform/core/StringTable.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/View.h"

#include <QFileInfo>

namespace {

constexpr int kSettleMs = 300;

} // namespace

CLogChangeWatch::CLogChangeWatch(CDocTemplate& owner) : m_owner(owner) {
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleMs);
    connect(&m_settle, &QTimer::timeout, this, &CLogChangeWatch::CheckAll);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, &m_settle, qOverload<>(&QTimer::start));
}

void CLogChangeWatch::Refresh() {
    // Watched anew each time: a save by another program puts a new file at the name, and the
    // watch on the old one would see nothing more.
    if (!m_watcher.files().isEmpty())
        m_watcher.removePaths(m_watcher.files());
    std::set<const CDocument*> open;
    for (const auto& pDoc : m_owner.GetDocuments()) {
        open.insert(pDoc.get());
        if (!pDoc->GetPathName().isEmpty() && QFileInfo(pDoc->GetPathName()).isFile())
            m_watcher.addPath(pDoc->GetPathName());
    }
    std::erase_if(m_told, [&](const CDocument* pDoc) { return !open.contains(pDoc); });
}

void CLogChangeWatch::CheckAll() {
    std::vector<CDocument*> changed;
    for (const auto& pDoc : m_owner.GetDocuments()) {
        const QString& path = pDoc->GetPathName();
        if (path.isEmpty() || pDoc->GetDiskState().StillAt(path)) {
            m_told.erase(pDoc.get());
            continue;
        }
        if (m_told.insert(pDoc.get()).second)
            changed.push_back(pDoc.get());
    }
    for (CDocument* pDoc : changed) {
        const QString name = QFileInfo(pDoc->GetPathName()).fileName();
        if (pDoc->IsModified())
            m_owner.SetStatusText(LoadResourceString(IDS_CHANGED_ON_DISK).arg(name));
        else if (AfxMessageBox(LoadResourceString(IDP_RELOAD_CHANGED).arg(name),
                               MB_YESNO | MB_ICONEXCLAMATION) == IDYES)
            Reload(*pDoc);
    }
    Refresh();
}

void CLogChangeWatch::Reload(CDocument& doc) {
    // The question may have stayed up while the log closed.
    const auto& docs = m_owner.GetDocuments();
    if (std::none_of(docs.begin(), docs.end(), [&](const auto& p) { return p.get() == &doc; }))
        return;
    if (doc.IsModified() || !doc.OnOpenDocument(doc.GetPathName()))
        return;
    m_told.erase(&doc);
    for (CMDIChildWnd* pFrame : m_owner.GetFrames(&doc)) {
        if (CView* pView = pFrame->GetActiveView())
            pView->OnInitialUpdate();
    }
    m_owner.FrameChanged();
}
