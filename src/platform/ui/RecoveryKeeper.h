// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/DiskWorker.h"
#include "platform/core/DocumentWatcher.h"
#include "platform/core/RecoveryStore.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>

class CDocTemplate;

// Keeps a recovery copy of every log with changes not yet saved, and offers the copies that a
// killed or crashed instance left. A second after a change the whole log is written; changes
// in that second join the same writing, so a burst of typing writes once and a long one at
// most once a second. The log is read into bytes here, and written, synced and renamed into
// place on a thread of the keeper's own, so that typing never waits for the disk; of the
// copies of one log waiting there the newest is written. A save or a close waits for the copy
// being written and removes it.
class CRecoveryKeeper : public QObject, public CDocumentWatcher {
    Q_OBJECT
public:
    static constexpr int kDelayMs = 1000;

    // `report` shows a failure to keep a copy, once until a copy is kept again.
    using Report = std::function<void(const QString& text)>;
    CRecoveryKeeper(CRecoveryStore store, Report report, QObject* parent = nullptr);
    ~CRecoveryKeeper() override;

    void OnModified(CDocument& doc) override;
    void OnSaved(CDocument& doc) override;
    void OnClosed(CDocument& doc) override;
    void OnDestroyed(CDocument& doc) override;

    // Writes the copies of the logs changed since the last writing, now.
    void WriteChanged();
    // Waits until the copies being written are on disk, and takes what their writing says.
    void WaitForWriting();

    // Opening the log at `path` into `doc`: when a copy that differs from the log is there, asks
    // whether to recover it. True when `doc` now holds the recovered log, with the log's path,
    // marked modified.
    bool RecoverOnOpen(CDocument& doc, const QString& path);
    // Offers each copy that no running instance holds and no open log has, opening the ones
    // the user recovers through `logTemplate`.
    // A recovered copy of a saved log opens through `openLog` with the log's path, so that it
    // opens as any log does.
    void OfferLeftCopies(CDocTemplate& logTemplate,
                         const std::function<void(const QString& path)>& openLog);

private:
    struct Kept {
        QString key;
        CRecoveryStore::Hold hold;
    };
    // A copy that holds what its log holds has nothing to give back.
    bool WorthOffering(const CRecoveryStore::Copy& copy) const;
    // "Recover the changes made to NAME in FOLDER at TIME?"; true for Yes.
    static bool AskToRecover(const CRecoveryStore::Copy& copy);
    // Reads the copy into `doc`; a damaged one is said so and set aside.
    bool ReadCopy(const CRecoveryStore::Copy& copy, CDocument& doc);
    void Keep(CDocument& doc, const QString& key, CRecoveryStore::Hold hold);
    void Discard(CDocument& doc);
    void WriteCopy(CDocument& doc);
    // What the writing of a copy of `pDoc` says, back on the window's thread: `pHold` is held
    // when it took a hold on the copy.
    void TakeWritten(CDocument* pDoc, std::uint64_t nWriting, const QString& key, bool bWritten,
                     const std::shared_ptr<CRecoveryStore::Hold>& pHold);
    // Said once in the status bar, until a writing succeeds again.
    void ReportFailure(const QString& text);

    CRecoveryStore m_store;
    QString m_strUnusable; // why the folder may not be used, if it may not
    QTimer m_timer;
    std::set<CDocument*> m_changed;
    std::map<CDocument*, Kept> m_kept;
    Kept m_accepted; // a copy the user chose to recover at start, while its log opens
    Report m_report;
    bool m_bFailureShown = false;
    // For each log whose copy is wanted, the first of its writings since: what earlier ones
    // say, after a save or a close, is not taken.
    std::map<CDocument*, std::uint64_t> m_wanted;
    std::uint64_t m_nLastWriting = 0;
    CDiskWorker m_worker; // last: it finishes its writing before the rest goes
};
