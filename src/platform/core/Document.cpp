// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/Document.h"

#include "platform/core/Archive.h"
#include "platform/core/DigestingFile.h"
#include "platform/core/DocumentWatcher.h"
#include "platform/core/Exceptions.h"
#include "platform/core/File.h"
#include "platform/core/FileLayer.h"
#include "platform/core/MessageBox.h"
#include "platform/core/SaveBackup.h"
#include "platform/core/SaveFile.h"
#include "platform/core/StringTable.h"
#include "platform/core/WaitCursor.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <sys/stat.h>

namespace {

CDocumentWatcher*& Watcher() {
    static CDocumentWatcher* pWatcher = nullptr;
    return pWatcher;
}

// The message of a file error, or an empty text for one that takes the step's default.
QString FileMessage(const CFileException& e, const QString& path, bool bSaving) {
    // A FIFO or a device: nobody else has it, it is no file for a log.
    if (e.m_lOsError == ENXIO)
        return LoadResourceString(IDP_NOT_REGULAR_FILE).arg(path);
    switch (e.m_cause) {
    case CFileException::fileNotFound:
    case CFileException::badPath:
        return LoadResourceString(IDP_FAILED_INVALID_PATH).arg(path);
    case CFileException::accessDenied:
        return LoadResourceString(bSaving ? IDP_FAILED_ACCESS_WRITE : IDP_FAILED_ACCESS_READ)
            .arg(path);
    case CFileException::diskFull:
        return LoadResourceString(IDP_FAILED_DISK_FULL);
    case CFileException::generic:
    case CFileException::tooManyOpenFiles:
    case CFileException::invalidFile:
    case CFileException::directoryFull:
    case CFileException::badSeek:
    case CFileException::hardIO:
        return LoadResourceString(bSaving ? IDP_FAILED_IO_ERROR_WRITE : IDP_FAILED_IO_ERROR_READ)
            .arg(path);
    default:
        return {};
    }
}

// A name read from bytes that are not UTF-8 holds U+FFFD where they were, and writing it back
// names another file; such a name is refused unless a file really has it.
bool NameLostInDecoding(const QString& path) {
    struct stat st {};
    // lstat does not follow links, so a dangling link that really bears this name counts as
    // existing. The disk is asked only when the name holds the replacement character.
    return path.contains(QChar::ReplacementCharacter) &&
           ::lstat(QFile::encodeName(path).constData(), &st) != 0;
}

void ReportLostName(const QString& path) {
    AfxMessageBox(LoadResourceString(IDP_NAME_NOT_UTF8).arg(path));
}

// Whether two names reach one file; a name of no file reaches none.
bool SameFile(const QString& a, const QString& b) {
    struct stat sa {};
    struct stat sb {};
    return !a.isEmpty() && !b.isEmpty() && ::stat(QFile::encodeName(a).constData(), &sa) == 0 &&
           ::stat(QFile::encodeName(b).constData(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

QString FileName(const QString& path) {
    return QFileInfo(path).fileName();
}

} // namespace

// The derived parts are already gone here, so the watcher may use the document only as a plain
// CDocument.
CDocument::~CDocument() {
    if (Watcher())
        Watcher()->OnDestroyed(*this);
}

void CDocument::SetModifiedFlag(bool modified) {
    m_bModified = modified;
    if (!modified)
        return;
    if (Watcher())
        Watcher()->OnModified(*this);
    // A hearer may stop hearing while it is told.
    for (const auto& hearer : std::vector(m_hearers))
        hearer.second();
}

void CDocument::HearChanges(const void* pHearer, std::function<void()> heard) {
    StopHearingChanges(pHearer);
    m_hearers.emplace_back(pHearer, std::move(heard));
}

void CDocument::StopHearingChanges(const void* pHearer) {
    std::erase_if(m_hearers, [&](const auto& hearer) { return hearer.first == pHearer; });
}

bool CDocument::OnNewDocument() {
    DeleteContents();
    ClearPathName();
    SetModifiedFlag(false);
    return true;
}

bool CDocument::OnOpenDocument(const QString& path) {
    if (NameLostInDecoding(path)) {
        ReportLostName(path);
        return false;
    }
    if (!OfferBackup(path))
        return false;
    RemoveSaveLeftovers(path);
    // Stamped before the first byte is read: a change made while reading shows at the save.
    const CDiskState stamped = CDiskState::Stamped(path);
    std::unique_ptr<CFile> file;
    try {
        file = GetFileLayer().OpenForRead(path);
    } catch (...) {
        ReportSaveLoadException(path, std::current_exception(), false,
                                LoadResourceString(IDP_FAILED_TO_OPEN_DOC));
        return false;
    }
    DeleteContents();
    if (m_access == Access::readOnlyIncomplete)
        m_access = Access::readWrite;
    std::uint64_t digest = 0;
    try {
        CWaitCursor wait;
        CDigestingFile digesting(*file);
        CArchive ar(&digesting, CArchive::load);
        Serialize(ar);
        ar.Close();
        digest = digesting.DigestToEnd();
    } catch (...) {
        file.reset();
        ReportSaveLoadException(path, std::current_exception(), false,
                                LoadResourceString(IDP_FAILED_TO_OPEN_DOC));
        DeleteContents();
        return false;
    }
    SetPathName(path);
    m_diskState = stamped.Digested(digest);
    SetModifiedFlag(false);
    return true;
}

bool CDocument::TakeLock(const QString& path) {
    std::optional<CLogLock::Holder> elsewhere;
    m_lock = CLogLock::Take(path, &elsewhere);
    if (!elsewhere)
        return true;
    if (AfxMessageBox(CLogLock::Message(IDP_OPEN_ELSEWHERE, FileName(path), *elsewhere),
                      MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
        return false;
    m_access = Access::readOnlyElsewhere;
    return true;
}

QString CDocument::GetWindowTitle() const {
    switch (m_access) {
    case Access::readOnlyElsewhere:
        return m_strTitle + LoadResourceString(IDS_TITLE_READ_ONLY);
    case Access::readOnlyIncomplete:
        return m_strTitle + LoadResourceString(IDS_TITLE_INCOMPLETE);
    default:
        return m_strTitle;
    }
}

bool CDocument::OnSaveDocument(const QString& path) {
    // The digest of the bytes is taken as they are written: the saved file is not read again.
    std::optional<std::uint64_t> digest;
    std::int64_t nWritten = 0;
    const bool bSaved = SaveFile(path, [&](CFile& file) {
        CDigestingFile digesting(file);
        CArchive ar(&digesting, CArchive::store);
        Serialize(ar);
        ar.Close();
        digest = digesting.WrittenDigest();
        nWritten = digesting.GetDigestedLength();
    });
    if (!bSaved)
        return false;
    m_diskState = digest ? CDiskState::Written(path, *digest, nWritten) : CDiskState::Of(path);
    SetModifiedFlag(false);
    if (Watcher())
        Watcher()->OnSaved(*this);
    return true;
}

bool CDocument::SaveFile(const QString& path, const std::function<void(CFile& file)>& write) {
    if (NameLostInDecoding(path)) {
        ReportLostName(path);
        return false;
    }
    std::unique_ptr<CSaveFile> file;
    try {
        file = GetFileLayer().CreateForSave(path);
    } catch (...) {
        ReportSaveLoadException(path, std::current_exception(), true,
                                LoadResourceString(IDP_INVALID_FILENAME));
        return false;
    }
    try {
        CWaitCursor wait;
        // An exception from `write` skips Commit, so a half-written file never takes the place of
        // the old one.
        write(*file);
        file->Commit();
    } catch (...) {
        file.reset(); // drops the temporary file: the old one was never touched
        ReportSaveLoadException(path, std::current_exception(), true,
                                LoadResourceString(IDP_FAILED_TO_SAVE_DOC));
        return false;
    }
    return true;
}

bool CDocument::SaveFile(const QString& path, const QByteArray& bytes) {
    return SaveFile(path, [&bytes](CFile& file) {
        file.Write(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    });
}

bool CDocument::OfferBackup(const QString& path) {
    const std::optional<WaitingBackup> backup = SettleBackup(path);
    if (!backup)
        return true;
    if (backup->bDamaged) {
        AfxMessageBox(LoadResourceString(IDP_BACKUP_DAMAGED).arg(path, backup->path));
        return true;
    }
    const QString question =
        LoadResourceString(IDP_BACKUP_OFFER)
            .arg(path, backup->path, DescribeContent(backup->log), DescribeContent(backup->old));
    if (AfxMessageBox(question, MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
        return true;
    try {
        RestoreBackup(*backup, path);
    } catch (...) {
        ReportSaveLoadException(path, std::current_exception(), true,
                                LoadResourceString(IDP_FAILED_TO_SAVE_DOC));
        return false;
    }
    return true;
}

QString CDocument::DescribeContent(const QByteArray& bytes) const {
    return LoadResourceString(IDS_BACKUP_BYTES).arg(bytes.size());
}

// Rethrows the stored exception to sort it by type, so that each caller needs just one catch-all.
// A CUserException ends the step without a message; a type not named here leaves the text empty
// and gets the default.
void CDocument::ReportSaveLoadException(const QString& path, const std::exception_ptr& error,
                                        bool bSaving, const QString& defaultMessage) {
    QString message;
    try {
        std::rethrow_exception(error);
    } catch (const CUserException&) {
        return;
    } catch (const CArchiveException&) {
        message = LoadResourceString(IDP_FAILED_INVALID_FORMAT);
    } catch (const CFileException& e) {
        message = FileMessage(e, path, bSaving);
    } catch (...) {
    }
    AfxMessageBox(message.isEmpty() ? defaultMessage : message);
}

bool CDocument::SaveModified() {
    if (!IsModified())
        return true;
    const QString name = m_strPathName.isEmpty() ? LoadResourceString(IDS_UNTITLED) : m_strPathName;
    switch (AfxMessageBox(LoadResourceString(IDP_ASK_TO_SAVE).arg(name),
                          MB_YESNOCANCEL | MB_ICONEXCLAMATION)) {
    case IDYES:
        // Yes lets the document close only if the save succeeds; a failed save or a cancelled
        // prompt keeps it open.
        return DoFileSave();
    case IDNO:
        return true;
    default:
        return false;
    }
}

bool CDocument::DoFileSave() {
    return DoSave(m_strPathName);
}

bool CDocument::DoSave(const QString& path) {
    const QString name = ChooseSaveName(path);
    if (name.isEmpty())
        return false;
    const bool bOwnFile = SameFile(name, m_strPathName);
    if (bOwnFile && !ConfirmOverwrite(name))
        return false;
    if (!bOwnFile) {
        if (const std::optional<CLogLock::Holder> holder = CLogLock::HolderOf(name)) {
            AfxMessageBox(CLogLock::Message(IDP_SAVE_OPEN_ELSEWHERE, FileName(name), *holder));
            return false;
        }
    }
    if (!OnSaveDocument(name))
        return false;
    SetPathName(name);
    m_access = Access::readWrite;
    if (bOwnFile && m_lock.IsHeld())
        m_lock.Renew();
    else
        m_lock = CLogLock::Take(name);
    return true;
}

QString CDocument::ChooseSaveName(const QString& path) {
    QString name = IsReadOnly() && SameFile(path, m_strPathName) ? QString() : path;
    while (name.isEmpty()) {
        if (const SaveAsPrompt& prompt = SaveAsPromptSeam().Get())
            name = prompt(*this);
        if (name.isEmpty())
            return {};
        if (IsReadOnly() && SameFile(name, m_strPathName)) {
            AfxMessageBox(LoadResourceString(IDP_SAVE_UNDER_OTHER_NAME).arg(FileName(name)));
            name.clear();
        }
    }
    return name;
}

bool CDocument::ConfirmOverwrite(const QString& path) const {
    if (m_diskState.StillAt(path))
        return true;
    return AfxMessageBox(LoadResourceString(IDP_CHANGED_ON_DISK).arg(FileName(path)),
                         MB_YESNOCANCEL | MB_ICONEXCLAMATION) == IDYES;
}

void CDocument::SetPathName(const QString& path) {
    m_strPathName = path;
    // "/logs/may.log" gives the title "may.log".
    SetTitle(QFileInfo(path).fileName());
}

// Adding a view twice keeps one entry, and removing an unknown one does nothing. The list does not
// own its views.
void CDocument::AddView(CView* pView) {
    if (std::find(m_viewList.begin(), m_viewList.end(), pView) == m_viewList.end())
        m_viewList.push_back(pView);
}

void CDocument::RemoveView(CView* pView) {
    std::erase(m_viewList, pView);
}

Seam<CDocument::SaveAsPrompt>& CDocument::SaveAsPromptSeam() {
    static Seam<SaveAsPrompt> prompt;
    return prompt;
}

// The reference does not keep an installed layer alive; the shared pointer in the seam does.
CFileLayer& CDocument::GetFileLayer() {
    static CFileLayer disk;
    const std::shared_ptr<CFileLayer>& layer = FileLayerSeam().Get();
    return layer ? *layer : disk;
}

Seam<std::shared_ptr<CFileLayer>>& CDocument::FileLayerSeam() {
    static Seam<std::shared_ptr<CFileLayer>> layer;
    return layer;
}

CDocumentWatcher* CDocument::GetWatcher() {
    return Watcher();
}

void CDocument::SetWatcher(CDocumentWatcher* pWatcher) {
    Watcher() = pWatcher;
}
