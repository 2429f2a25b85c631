// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/DiskState.h"
#include "platform/core/LogLock.h"
#include "platform/core/Object.h"
#include "platform/core/Seam.h"

#include <QByteArray>
#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class CArchive;
class CDocumentWatcher;
class CFile;
class CFileLayer;
class CView;

// One open document: title, path, modified flag, the views that show it, and the new, open,
// save and close steps with their messages. It knows no window: the desktop reaches the user
// through the message box, the wait cursor and the save-as prompt, each a replaceable seam.
class CDocument : public CObject {
public:
    CDocument() = default;
    ~CDocument() override;

    // Default new step: DeleteContents, clear the path, clear the modified flag.
    virtual bool OnNewDocument();
    // Reads the file through Serialize; reports any failure and returns false.
    virtual bool OnOpenDocument(const QString& path);
    // Writes the file through Serialize, atomically; reports any failure and returns false,
    // leaving the old file whole and the modified flag as it was.
    virtual bool OnSaveDocument(const QString& path);
    virtual void DeleteContents() {}
    // The document now holds a recovery copy taken in place of what its file holds.
    virtual void OnRecoveryTaken() {}

    // The one way the program writes a file: through a CSaveFile of the file layer, so that
    // `path` is replaced whole or not at all (see CFileLayer::CreateForSave), with the save
    // step's messages for any failure. `write` fills the file; true when saved.
    static bool SaveFile(const QString& path, const std::function<void(CFile& file)>& write);
    // Saves `bytes` as the whole file.
    static bool SaveFile(const QString& path, const QByteArray& bytes);

    // When modified, asks "Save Changes to %1?"; true when the document may close.
    virtual bool SaveModified();
    // Saves to the path it has, or asks for one when it has none; true when saved.
    bool DoFileSave();
    // Saves to `path`, or asks for a name first when `path` is empty; true when saved.
    bool DoSave(const QString& path);

    // How this window may write its file: in place, or only under another name, since another
    // window holds it or it could not be read whole.
    enum class Access { readWrite, readOnlyElsewhere, readOnlyIncomplete };
    Access GetAccess() const { return m_access; }
    bool IsReadOnly() const { return m_access != Access::readWrite; }
    void SetAccess(Access access) { m_access = access; }
    // Before the log at `path` is read: takes this window's lock on it, or, when another holds
    // it, asks whether to open it read-only. False when the user declined.
    bool TakeLock(const QString& path);
    const CDiskState& GetDiskState() const { return m_diskState; }

    const QString& GetTitle() const { return m_strTitle; }
    // The title with what a read-only window is marked with.
    QString GetWindowTitle() const;
    virtual void SetTitle(const QString& title) { m_strTitle = title; }
    const QString& GetPathName() const { return m_strPathName; }
    // Records the path and takes the title from the file name.
    virtual void SetPathName(const QString& path);
    void ClearPathName() { m_strPathName.clear(); }
    bool IsModified() const { return m_bModified; }
    // Marking it modified tells the watcher, then each hearer of its changes.
    void SetModifiedFlag(bool modified = true);
    // Every change to the document marks it modified: `heard` is called each time, until
    // StopHearingChanges(pHearer). For a window that shows figures of the whole document.
    void HearChanges(const void* pHearer, std::function<void()> heard);
    void StopHearingChanges(const void* pHearer);

    const std::vector<CView*>& GetViews() const { return m_viewList; }
    void AddView(CView* pView);
    void RemoveView(CView* pView);

    // Asks for a file name to save as; empty when the user cancelled. Without a prompt installed
    // a document that has no path cannot be saved.
    using SaveAsPrompt = std::function<QString(CDocument& doc)>;
    static Seam<SaveAsPrompt>& SaveAsPromptSeam();
    // The file layer the open and save steps use (tests put in one that fails on purpose); a
    // null layer is the one that reaches the disk.
    static CFileLayer& GetFileLayer();
    static Seam<std::shared_ptr<CFileLayer>>& FileLayerSeam();
    // The one watcher of every document's changes, saves and closes; null for none.
    static CDocumentWatcher* GetWatcher();
    static void SetWatcher(CDocumentWatcher* pWatcher);

protected:
    // What the file bytes `bytes` hold, in words for the user choosing between two versions of
    // one file; the document's kind tells its entries, this its size.
    virtual QString DescribeContent(const QByteArray& bytes) const;

    // Shows the message for an error that stopped the open or save step; `defaultMessage` is
    // the step's own for errors the message table does not name.
    static void ReportSaveLoadException(const QString& path, const std::exception_ptr& error,
                                        bool bSaving, const QString& defaultMessage);

private:
    // When a save in place of the log at `path` left it torn and its backup waits, asks
    // whether to put it back (a backup made needless by the log goes without a question);
    // false when that was asked for and failed.
    bool OfferBackup(const QString& path);
    // Before writing over its own file: when another program has changed it since this window
    // read or saved it, asks whether to save over it. True when the save may go on.
    bool ConfirmOverwrite(const QString& path) const;
    // The name to save under: `path`, or one the user gives, never the file a read-only window
    // came from. Empty when the user cancelled.
    QString ChooseSaveName(const QString& path);

    QString m_strTitle;
    QString m_strPathName;
    bool m_bModified = false;
    Access m_access = Access::readWrite;
    CLogLock m_lock;
    CDiskState m_diskState;
    std::vector<CView*> m_viewList;
    std::vector<std::pair<const void*, std::function<void()>>> m_hearers;
};
