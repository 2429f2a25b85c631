#include "platform/core/Document.h"

#include "platform/core/Archive.h"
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
#include <optional>
#include <sys/stat.h>

namespace {

CDocumentWatcher*& Watcher() {
    static CDocumentWatcher* pWatcher = nullptr;
    return pWatcher;
}

// The message of a file error, or an empty text for one that takes the step's default.
QString FileMessage(const CFileException& e, const QString& path, bool bSaving) {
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
    return path.contains(QChar::ReplacementCharacter) &&
           ::lstat(QFile::encodeName(path).constData(), &st) != 0;
}

void ReportLostName(const QString& path) {
    AfxMessageBox(LoadResourceString(IDP_NAME_NOT_UTF8).arg(path));
}

} // namespace

CDocument::~CDocument() {
    if (Watcher())
        Watcher()->OnDestroyed(*this);
}

void CDocument::SetModifiedFlag(bool modified) {
    m_bModified = modified;
    if (modified && Watcher())
        Watcher()->OnModified(*this);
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
    std::unique_ptr<CFile> file;
    try {
        file = GetFileLayer().OpenForRead(path);
    } catch (...) {
        ReportSaveLoadException(path, std::current_exception(), false,
                                LoadResourceString(IDP_FAILED_TO_OPEN_DOC));
        return false;
    }
    DeleteContents();
    try {
        CWaitCursor wait;
        CArchive ar(file.get(), CArchive::load);
        Serialize(ar);
        ar.Close();
    } catch (...) {
        file.reset();
        ReportSaveLoadException(path, std::current_exception(), false,
                                LoadResourceString(IDP_FAILED_TO_OPEN_DOC));
        DeleteContents();
        return false;
    }
    SetPathName(path);
    SetModifiedFlag(false);
    return true;
}

bool CDocument::OnSaveDocument(const QString& path) {
    const bool bSaved = SaveFile(path, [this](CFile& file) {
        CArchive ar(&file, CArchive::store);
        Serialize(ar);
        ar.Close();
    });
    if (!bSaved)
        return false;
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
    QString name = path;
    if (name.isEmpty()) {
        if (const SaveAsPrompt& prompt = SaveAsPromptSeam().Get())
            name = prompt(*this);
        if (name.isEmpty())
            return false;
    }
    if (!OnSaveDocument(name))
        return false;
    SetPathName(name);
    return true;
}

void CDocument::SetPathName(const QString& path) {
    m_strPathName = path;
    SetTitle(QFileInfo(path).fileName());
}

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
