// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/WinApp.h"

#include "platform/core/Document.h"
#include "platform/core/MessageBox.h"
#include "platform/core/Profile.h"
#include "platform/core/StringTable.h"
#include "platform/ui/DesktopUrl.h"
#include "platform/ui/DialogPalette.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/PrintSetupDlg.h"
#include "platform/ui/Printer.h"
#include "platform/ui/RecentFileList.h"
#include "platform/ui/RecoveryKeeper.h"
#include "platform/ui/ShellOpenServer.h"
#include "platform/ui/StandardIds.h"
#include "platform/ui/StatusBar.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include <cstdio>

#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString recentFileSection = u"Recent File List"_s;
const QString settingsSection = u"Settings"_s;
const QString previewPagesEntry = u"PreviewPages"_s;

QStringList FileFilters(const CDocTemplate* pTemplate) {
    QStringList filters;
    if (pTemplate && !pTemplate->GetDocString(CDocTemplate::filterName).isEmpty())
        filters.append(pTemplate->GetDocString(CDocTemplate::filterName));
    filters.append(LoadResourceString(IDS_ALL_FILES_FILTER));
    return filters;
}

// Drops one leading dot, so ".abc" and "abc" both give "abc"; without a template the result is
// empty.
QString DefaultExtension(const CDocTemplate* pTemplate) {
    QString ext = pTemplate ? pTemplate->GetDocString(CDocTemplate::filterExt) : QString();
    return ext.startsWith(u'.') ? ext.mid(1) : ext;
}

} // namespace

// "/e trip.log" gives shellOpen with the path "trip.log", and "-E" alone gives shellOpen with an
// empty path. A line without the switch is taken whole as one file name, blanks included.
CWinApp::CommandLine CWinApp::ParseCommandLine(const QString& cmdLine) {
    CommandLine result;
    if (cmdLine.isEmpty())
        return result;
    if (cmdLine.size() >= 2 && (cmdLine[0] == u'-' || cmdLine[0] == u'/') &&
        (cmdLine[1] == u'e' || cmdLine[1] == u'E')) {
        result.kind = CommandLine::shellOpen;
        result.path = cmdLine.mid(2).trimmed();
        return result;
    }
    result.kind = CommandLine::fileOpen;
    result.path = cmdLine;
    return result;
}

CWinApp::CWinApp(QString appName)
    : m_strAppName(std::move(appName)),
      m_pProfile(std::make_unique<CProfile>(CProfile::UserPath())) {
    m_strCmdLine = QCoreApplication::arguments().mid(1).join(u' ');
    AddCommand(ID_FILE_NEW, [this] { OnFileNew(); });
    AddCommand(ID_FILE_OPEN, [this] { OnFileOpen(); });
    AddCommand(ID_FILE_PRINT_SETUP, [this] { OnFilePrintSetup(); });
    AddCommand(ID_APP_EXIT, [this] { OnAppExit(); });
    AddCommand(ID_HELP_INDEX, [this] { OnHelpIndex(); });
    AddCommand(ID_DEFAULT_HELP, [this] { OnHelpIndex(); });
    AddCommand(ID_HELP_USING, [this] { OnHelpUsing(); });
    for (unsigned nID = ID_FILE_MRU_FILE1; nID <= ID_FILE_MRU_FILE4; ++nID) {
        const int nIndex = static_cast<int>(nID - ID_FILE_MRU_FILE1);
        AddCommand(nID, [this, nIndex] { OnOpenRecentFile(nIndex); });
    }
}

CWinApp::~CWinApp() {
    CDocument::SaveAsPromptSeam().Install(nullptr);
    CloseAllDocuments();
    m_pMainWnd.reset();
    m_templateList.clear();
    m_pRecovery.reset();
}

bool CWinApp::OnCmdMsg(unsigned nID, bool bRun) {
    // A recent-file command without an entry counts as not handled, although the constructor
    // registered all four. With two files in the list, positions 2 and 3 return false here.
    if (nID >= ID_FILE_MRU_FILE1 && nID <= ID_FILE_MRU_FILE4) {
        const int nIndex = static_cast<int>(nID - ID_FILE_MRU_FILE1);
        if (!m_pRecentFileList || nIndex >= m_pRecentFileList->GetCount())
            return false;
    }
    return CCmdTarget::OnCmdMsg(nID, bRun);
}

int CWinApp::ExitInstance() {
    // Without a list the settings were never loaded. Saving then would overwrite the stored
    // preview page count with the initial 0.
    if (m_pRecentFileList)
        SaveStdProfileSettings();
    return 0;
}

int CWinApp::Run() {
    if (!InitInstance())
        return ExitInstance();
    QApplication::exec();
    return ExitInstance();
}

QString CWinApp::GetProfilePath() const {
    return m_pProfile->Path();
}

// For the application name "app", the section "using-help" gives "app-using-help.html" and no
// section gives "app.html". If neither place has the file, the path beside the program is
// returned, so callers must check that it exists.
QString CWinApp::GetHelpFilePath(const QString& section) const {
    // Beside the program as the build puts it, else where an installation does.
    const QString name =
        m_strAppName + (section.isEmpty() ? QString() : u'-' + section) + u".html"_s;
    const QString dir = QCoreApplication::applicationDirPath();
    const QString installed = dir + u"/../share/"_s + m_strAppName + u'/' + name;
    if (!QFileInfo::exists(dir + u'/' + name) && QFileInfo::exists(installed))
        return QDir::cleanPath(installed);
    return dir + u'/' + name;
}

const QString& CWinApp::GetShellSocketPath() const {
    // The optional tells "not asked yet" from "asked, and there is no place". An empty path is
    // kept too, so the message is printed once.
    if (!m_shellSocket) {
        const CShellOpenServer::Place place =
            CShellOpenServer::SocketPlace(m_strAppName, CShellOpenServer::DisplayName());
        if (!place.error.isEmpty())
            std::fprintf(stderr, "%s: no single instance: %s\n", qPrintable(m_strAppName),
                         qPrintable(place.error));
        m_shellSocket = place.path;
    }
    return *m_shellSocket;
}

void CWinApp::SetDialogBkColor(QColor background, QColor text) {
    QApplication::setPalette(DialogPalette(QApplication::palette(), background, text));
}

void CWinApp::LoadStdProfileSettings(int nMaxMRU) {
    m_pRecentFileList = std::make_unique<CRecentFileList>(recentFileSection, nMaxMRU);
    m_pRecentFileList->ReadList(*m_pProfile);
    m_nNumPreviewPages = m_pProfile->GetProfileInt(settingsSection, previewPagesEntry, 0);
}

void CWinApp::SaveStdProfileSettings() {
    if (m_pRecentFileList)
        m_pRecentFileList->WriteList(*m_pProfile);
    m_pProfile->WriteProfileInt(settingsSection, previewPagesEntry, m_nNumPreviewPages);
    m_pProfile->Flush();
}

void CWinApp::AddDocTemplate(std::unique_ptr<CDocTemplate> pTemplate) {
    // A template added before the main window exists is linked later by SetMainWnd, so either
    // order works.
    if (m_pMainWnd)
        LinkTemplate(*pTemplate);
    m_templateList.push_back(std::move(pTemplate));
}

void CWinApp::LinkTemplate(CDocTemplate& docTemplate) {
    // The window goes before the application does, and its log windows a moment after it: from
    // then on the templates make no windows and tell nobody.
    CDocTemplate::Host host;
    host.pArea = m_pMainWnd ? m_pMainWnd->MDIClient() : nullptr;
    host.frameChanged = [this] {
        if (m_pMainWnd)
            m_pMainWnd->UpdateFrame();
    };
    host.saved = [this](const QString& path) { AddToRecentFileList(path); };
    host.recover = [this](CDocument& doc, const QString& path) {
        return m_pRecovery && m_pRecovery->RecoverOnOpen(doc, path);
    };
    host.status = [this](const QString& text) { SetStatusText(text); };
    docTemplate.SetHost(std::move(host));
}

void CWinApp::SetMainWnd(std::unique_ptr<CMDIFrameWnd> pMainWnd) {
    m_pMainWnd = std::move(pMainWnd);
    for (const auto& pTemplate : m_templateList)
        LinkTemplate(*pTemplate);
}

void CWinApp::AddToRecentFileList(const QString& path) {
    // The list is null until LoadStdProfileSettings has run; until then, paths are dropped.
    if (m_pRecentFileList && !path.isEmpty())
        m_pRecentFileList->Add(path);
}

// Made at first use and then kept, so what OnFilePrintSetup changes is what CView::OnFilePrint
// prints with.
CPrinter& CWinApp::GetPrinter() {
    if (!m_pPrinter)
        m_pPrinter = std::make_unique<CPrinter>();
    return *m_pPrinter;
}

CDocument* CWinApp::OpenDocumentFile(const QString& path) {
    if (m_templateList.empty() || path.isEmpty())
        return nullptr;
    // Every template is searched before anything is read, so an open file is not loaded a second
    // time. This path leaves the recent-file list alone and does not call OnDocumentOpened.
    for (const auto& pTemplate : m_templateList) {
        if (CDocument* pOpen = pTemplate->FindDocument(path)) {
            const auto frames = pTemplate->GetFrames(pOpen);
            if (!frames.empty() && m_pMainWnd)
                m_pMainWnd->MDIActivate(frames.front());
            return pOpen;
        }
    }
    CDocument* pDoc = m_templateList.front()->OpenDocumentFile(path);
    if (pDoc) {
        // Takes the document's own path, which need not be spelled like the argument.
        AddToRecentFileList(pDoc->GetPathName());
        OnDocumentOpened(*pDoc);
    }
    return pDoc;
}

void CWinApp::OnDocumentOpened(CDocument&) {}

// The conditions run from left to right: the socket is looked up only for a shell open that names
// a file, and the request is sent only if there is a socket path.
bool CWinApp::HandOffShellOpen(const CommandLine& cmdLine) const {
    // The running instance has a working folder of its own: a relative name would find
    // another file there, or none.
    return cmdLine.kind == CommandLine::shellOpen && !cmdLine.path.isEmpty() &&
           !GetShellSocketPath().isEmpty() &&
           CShellOpenServer::SendOpenRequest(GetShellSocketPath(),
                                             QFileInfo(cmdLine.path).absoluteFilePath());
}

bool CWinApp::EnableShellOpen() {
    if (GetShellSocketPath().isEmpty())
        return false;
    // The server is made and connected once. A second connect would open each requested file
    // twice, while a repeated call here only tries to listen again.
    if (!m_pShellServer) {
        m_pShellServer = std::make_unique<CShellOpenServer>(GetShellSocketPath(), geteuid());
        connect(m_pShellServer.get(), &CShellOpenServer::openRequested, this,
                &CWinApp::OnShellOpenRequest);
    }
    return m_pShellServer->Listen();
}

void CWinApp::EnableRecovery(const QString& folder) {
    m_pRecovery = std::make_unique<CRecoveryKeeper>(
        CRecoveryStore(folder), [this](const QString& text) { SetStatusText(text); });
}

void CWinApp::SetStatusText(const QString& text) const {
    if (m_pMainWnd && m_pMainWnd->GetStatusBar())
        m_pMainWnd->GetStatusBar()->SetMessageText(text);
}

void CWinApp::OfferRecovery() {
    if (m_pRecovery && !m_templateList.empty())
        m_pRecovery->OfferLeftCopies(*m_templateList.front(),
                                     [this](const QString& path) { OpenDocumentFile(path); });
}

// A document without a path offers its title as the file name. An empty result means the user
// cancelled. The handler holds this object, which is why the destructor removes it.
void CWinApp::InstallSaveAsPrompt() {
    CDocument::SaveAsPromptSeam().Install([this](CDocument& doc) {
        const CDocTemplate* pTemplate =
            m_templateList.empty() ? nullptr : m_templateList.front().get();
        const QString name = doc.GetPathName().isEmpty() ? doc.GetTitle() : doc.GetPathName();
        CFileDialog dlg(false, DefaultExtension(pTemplate), name, FileFilters(pTemplate),
                        m_pMainWnd.get());
        return dlg.DoModal() == IDOK ? dlg.GetPathName() : QString();
    });
}

void CWinApp::OnFileNew() {
    // An empty path asks the template for a new document. This goes to the template directly, as
    // CWinApp::OpenDocumentFile returns null for an empty path.
    if (!m_templateList.empty())
        m_templateList.front()->OpenDocumentFile(QString());
}

void CWinApp::OnFileOpen() {
    const CDocTemplate* pTemplate = m_templateList.empty() ? nullptr : m_templateList.front().get();
    CFileDialog dlg(true, DefaultExtension(pTemplate), QString(), FileFilters(pTemplate),
                    m_pMainWnd.get());
    if (dlg.DoModal() == IDOK)
        OpenDocumentFile(dlg.GetPathName());
}

void CWinApp::OnFilePrintSetup() {
    CPrinter& printer = GetPrinter();
    // Without printers, jobs go into a PDF file: the paper set up here is that file's.
    printer.OfferPdfFile();
    CPrintSetupDlg dlg(printer, m_pMainWnd.get());
    dlg.DoModal();
}

void CWinApp::OnAppExit() {
    // Closing the window, instead of quitting the event loop, sends a close event, which can still
    // be refused.
    if (m_pMainWnd)
        m_pMainWnd->close();
}

void CWinApp::OnHelpIndex() {
    OpenHelp({});
}

void CWinApp::OnHelpUsing() {
    OpenHelp(u"using-help"_s);
}

void CWinApp::OpenHelp(const QString& section) const {
    const QString path = GetHelpFilePath(section);
    if (!QFileInfo::exists(path)) {
        AfxMessageBox(LoadResourceString(IDP_FAILED_TO_LAUNCH_HELP));
        return;
    }
    OpenDesktopUrl(QUrl::fromLocalFile(path),
                   [] { AfxMessageBox(LoadResourceString(IDP_FAILED_TO_LAUNCH_HELP)); });
}

// Stops at the first template that returns false: later ones are not asked, and what was saved
// before stays saved.
bool CWinApp::SaveAllModified() {
    for (const auto& pTemplate : m_templateList) {
        if (!pTemplate->SaveAllModified())
            return false;
    }
    return true;
}

void CWinApp::CloseAllDocuments() {
    for (const auto& pTemplate : m_templateList)
        pTemplate->CloseAllDocuments();
}

void CWinApp::OnOpenRecentFile(int nIndex) {
    if (!m_pRecentFileList || nIndex >= m_pRecentFileList->GetCount())
        return;
    // The path is copied because a successful open adds to the list and may move its entries. A
    // failed open returns before that step, so nIndex still names the same entry for Remove.
    const QString path = (*m_pRecentFileList)[nIndex];
    if (!OpenDocumentFile(path))
        m_pRecentFileList->Remove(nIndex);
}

void CWinApp::OnShellOpenRequest(const QString& path) {
    if (m_pMainWnd) {
        m_pMainWnd->raise();
        m_pMainWnd->activateWindow();
    }
    // With an empty path the request only brings the window forward, since OpenDocumentFile
    // returns null for it.
    OpenDocumentFile(path);
}
