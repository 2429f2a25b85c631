// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/RecoveryKeeper.h"

#include "platform/core/Document.h"
#include "platform/core/FileLayer.h"
#include "platform/core/MessageBox.h"
#include "platform/core/StringTable.h"
#include "platform/ui/DocTemplate.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace {

QString LogName(const CRecoveryStore::Copy& copy) {
    return copy.logPath.isEmpty() ? copy.title : QFileInfo(copy.logPath).fileName();
}

// The log as the offer names it: two logs of one name in two folders are told apart.
QString OfferedName(const CRecoveryStore::Copy& copy) {
    if (copy.logPath.isEmpty())
        return copy.title;
    const QFileInfo log(copy.logPath);
    return LoadResourceString(IDS_LOG_IN_FOLDER)
        .arg(log.fileName(), QDir::toNativeSeparators(log.absolutePath()));
}

} // namespace

CRecoveryKeeper::CRecoveryKeeper(CRecoveryStore store, Report report, QObject* parent)
    : QObject(parent), m_store(std::move(store)), m_report(std::move(report)) {
    m_strUnusable = m_store.Prepare();
    m_timer.setSingleShot(true);
    m_timer.setInterval(kDelayMs);
    connect(&m_timer, &QTimer::timeout, this, &CRecoveryKeeper::WriteChanged);
    CDocument::SetWatcher(this);
}

CRecoveryKeeper::~CRecoveryKeeper() {
    // Another watcher may have been set since; that one must stay.
    if (CDocument::GetWatcher() == this)
        CDocument::SetWatcher(nullptr);
}

void CRecoveryKeeper::OnModified(CDocument& doc) {
    m_changed.insert(&doc);
    // Not restarted by later changes: steady typing still gets a copy every second.
    if (!m_timer.isActive())
        m_timer.start();
}

void CRecoveryKeeper::OnSaved(CDocument& doc) {
    Discard(doc);
}

void CRecoveryKeeper::OnClosed(CDocument& doc) {
    Discard(doc);
}

void CRecoveryKeeper::OnDestroyed(CDocument& doc) {
    m_changed.erase(&doc);
    m_kept.erase(&doc);
    m_wanted.erase(&doc);
}

void CRecoveryKeeper::WriteChanged() {
    // Emptied before writing, so a change reported meanwhile waits for the next round and does not
    // alter the set being walked.
    const std::set<CDocument*> changed = std::exchange(m_changed, {});
    for (CDocument* pDoc : changed) {
        if (pDoc->IsModified())
            WriteCopy(*pDoc);
    }
}

void CRecoveryKeeper::WriteCopy(CDocument& doc) {
    if (!m_store.IsUsable()) {
        ReportFailure(LoadResourceString(IDS_RECOVERY_OFF).arg(m_store.GetFolder(), m_strUnusable));
        return;
    }
    const auto it = m_kept.find(&doc);
    // A read-only window's changes are kept apart from its log's own copy, which the window
    // that holds the log keeps; they come back as a log to be saved under a name.
    const bool bOwnLog = !doc.GetPathName().isEmpty() && !doc.IsReadOnly();
    QString key;
    if (bOwnLog)
        key = CRecoveryStore::KeyForPath(doc.GetPathName());
    else if (it != m_kept.end())
        key = it->second.key;
    else
        key = CRecoveryStore::NewUntitledKey();
    if (it != m_kept.end() && it->second.key != key)
        Discard(doc);

    CRecoveryStore::Copy where;
    if (bOwnLog)
        where.logPath = doc.GetPathName();
    where.title = doc.GetWindowTitle();
    QByteArray bytes;
    try {
        bytes = CRecoveryStore::Serialized(doc);
    } catch (...) {
        ReportFailure(LoadResourceString(IDS_RECOVERY_NOT_WRITTEN).arg(doc.GetTitle()));
        return;
    }
    // Kept from now on, so that a close before the copy is on disk removes it.
    const auto kept = m_kept.try_emplace(&doc, Kept{key, {}}).first;
    const bool bTakeHold = !kept->second.hold.IsHeld();
    const std::uint64_t nWriting = ++m_nLastWriting;
    m_wanted.try_emplace(&doc, nWriting);
    std::shared_ptr<CFileLayer> pLayer = CDocument::FileLayerSeam().Get();
    if (!pLayer)
        pLayer = std::make_shared<CFileLayer>();
    m_worker.Post(
        key, [this, pDoc = &doc, nWriting, key, where, bytes, bTakeHold, pLayer, store = m_store] {
            auto pHold = std::make_shared<CRecoveryStore::Hold>();
            bool bWritten = true;
            try {
                if (store.Write(key, bytes, where, *pLayer) || bTakeHold)
                    *pHold = store.Take(key, false);
            } catch (...) {
                bWritten = false;
            }
            QMetaObject::invokeMethod(
                this, [=, this] { TakeWritten(pDoc, nWriting, key, bWritten, pHold); },
                Qt::QueuedConnection);
        });
}

void CRecoveryKeeper::TakeWritten(CDocument* pDoc, std::uint64_t nWriting, const QString& key,
                                  bool bWritten,
                                  const std::shared_ptr<CRecoveryStore::Hold>& pHold) {
    const auto wanted = m_wanted.find(pDoc);
    if (wanted == m_wanted.end() || nWriting < wanted->second)
        return;
    if (!bWritten) {
        ReportFailure(LoadResourceString(IDS_RECOVERY_NOT_WRITTEN).arg(pDoc->GetTitle()));
        return;
    }
    m_bFailureShown = false;
    if (pHold->IsHeld())
        Keep(*pDoc, key, std::move(*pHold));
}

void CRecoveryKeeper::WaitForWriting() {
    m_worker.Drain();
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void CRecoveryKeeper::ReportFailure(const QString& text) {
    if (m_bFailureShown)
        return;
    m_bFailureShown = true;
    if (m_report)
        m_report(text);
}

void CRecoveryKeeper::Keep(CDocument& doc, const QString& key, CRecoveryStore::Hold hold) {
    hold.Share();
    m_kept[&doc] = Kept{key, std::move(hold)};
}

void CRecoveryKeeper::Discard(CDocument& doc) {
    m_changed.erase(&doc);
    m_wanted.erase(&doc);
    const auto it = m_kept.find(&doc);
    QString key;
    if (it != m_kept.end())
        key = it->second.key;
    else if (!doc.GetPathName().isEmpty() && !doc.IsReadOnly())
        key = CRecoveryStore::KeyForPath(doc.GetPathName());
    if (!key.isEmpty())
        m_worker.Settle(key);
    if (it != m_kept.end()) {
        m_store.Remove(key);
        m_kept.erase(it);
        return;
    }
    if (key.isEmpty())
        return;
    // A copy this instance did not write: not while another instance keeps it.
    const CRecoveryStore::Hold hold = m_store.Take(key, true);
    if (hold.IsHeld())
        m_store.Remove(key);
}

bool CRecoveryKeeper::WorthOffering(const CRecoveryStore::Copy& copy) const {
    return copy.logPath.isEmpty() || !m_store.SameAsFile(copy.key, copy.logPath);
}

bool CRecoveryKeeper::AskToRecover(const CRecoveryStore::Copy& copy) {
    const QLocale locale;
    QString question =
        LoadResourceString(IDP_RECOVER_OFFER)
            .arg(OfferedName(copy), locale.toString(copy.time, QLocale::ShortFormat));
    // Recovering puts the copy in place of what is in the log now: the user is told when that
    // is newer than the copy.
    if (!copy.logPath.isEmpty()) {
        const QFileInfo log(copy.logPath);
        if (log.exists() && log.lastModified() > copy.time)
            question += LoadResourceString(IDS_LOG_CHANGED_SINCE_COPY)
                            .arg(locale.toString(log.lastModified(), QLocale::ShortFormat));
    }
    // Enter recovers: a key pressed as the question comes up must not throw the changes away.
    return AfxMessageBox(question, MB_YESNO | MB_ENTERYES | MB_ICONEXCLAMATION) == IDYES;
}

bool CRecoveryKeeper::ReadCopy(const CRecoveryStore::Copy& copy, CDocument& doc) {
    if (m_store.Read(copy.key, doc)) {
        doc.OnRecoveryTaken();
        return true;
    }
    doc.DeleteContents();
    const QString aside = m_store.SetAside(copy.key);
    AfxMessageBox(LoadResourceString(IDP_RECOVERY_COPY_DAMAGED).arg(LogName(copy), aside));
    return false;
}

bool CRecoveryKeeper::RecoverOnOpen(CDocument& doc, const QString& path) {
    const QString key = CRecoveryStore::KeyForPath(path);
    const std::optional<CRecoveryStore::Copy> copy = m_store.Find(key);
    if (!copy)
        return false;
    CRecoveryStore::Hold hold;
    if (m_accepted.key == key) {
        hold = std::move(m_accepted.hold);
        m_accepted.key.clear();
    } else {
        if (!WorthOffering(*copy))
            return false;
        hold = m_store.Take(key, true);
        if (!hold.IsHeld())
            return false;
        if (!AskToRecover(*copy)) {
            m_store.Remove(key);
            return false;
        }
    }
    if (!ReadCopy(*copy, doc))
        return false;
    doc.SetPathName(path);
    Keep(doc, key, std::move(hold));
    doc.SetModifiedFlag(true);
    return true;
}

void CRecoveryKeeper::OfferLeftCopies(CDocTemplate& logTemplate,
                                      const std::function<void(const QString& path)>& openLog) {
    for (const CRecoveryStore::Copy& copy : m_store.List()) {
        if (!copy.logPath.isEmpty() && logTemplate.FindDocument(copy.logPath))
            continue;
        if (!WorthOffering(copy))
            continue;
        CRecoveryStore::Hold hold = m_store.Take(copy.key, true);
        if (!hold.IsHeld())
            continue;
        if (!AskToRecover(copy)) {
            m_store.Remove(copy.key);
            continue;
        }
        if (!copy.logPath.isEmpty()) {
            m_accepted = Kept{copy.key, std::move(hold)};
            openLog(copy.logPath);
            m_accepted = Kept{};
            continue;
        }
        logTemplate.OpenRecovered([&](CDocument& doc) {
            if (!ReadCopy(copy, doc))
                return false;
            Keep(doc, copy.key, std::move(hold));
            doc.SetModifiedFlag(true);
            return true;
        });
    }
}
