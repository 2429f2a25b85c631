// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TresslinApp.h"

#include "app/AboutDlg.h"
#include "app/GlanceView.h"
#include "app/MainFrame.h"
#include "app/ServiceReminders.h"
#include "data/TresslinDoc.h"
#include "entry/VehiclePrompt.h"
#include "logsheet/TresslinView.h"
#include "platform/core/RecoveryStore.h"
#include "platform/core/StringTable.h"
#include "platform/ui/AfterFirstPaint.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/QtWaitCursor.h"
#include "platform/ui/ShellRegistration.h"
#include "platform/ui/WarningBox.h"
#include "resources/CommandIds.h"
#include "resources/IconResource.h"
#include "resources/ShellResources.h"
#include "views/HistoryView.h"
#include "views/LogListView.h"

#include <QApplication>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

CTresslinApp::CTresslinApp()
    : CWinApp(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName()) {
    AddCommand(ID_APP_ABOUT, [this] { OnAppAbout(); });
    InstallWarningBox(LoadResourceString(IDS_APP_TITLE));
    InstallWaitCursor();
    InstallVehiclePrompt();
}

CTresslinApp::~CTresslinApp() = default;

bool CTresslinApp::InitInstance() {
    const CommandLine cmdLine = ParseCommandLine(m_strCmdLine);
    if (HandOffShellOpen(cmdLine))
        return false;

    m_nCmdShow = Qt::WindowMaximized;
    SetDialogBkColor();
    LoadStdProfileSettings();

    auto pTemplate = std::make_unique<CDocTemplate>(
        RUNTIME_CLASS(CTresslinDoc), [] { return new CTresslinView; },
        LoadResourceString(IDR_LOGTYPE), IconResource(IDR_LOGTYPE));
    m_templates.pLogSheet = pTemplate.get();
    AddDocTemplate(std::move(pTemplate));
    const auto listTemplate = [](CDocTemplate::ViewFactory factory) {
        return std::make_unique<CDocTemplate>(RUNTIME_CLASS(CTresslinDoc), std::move(factory),
                                              LoadResourceString(IDR_LOGTYPE),
                                              IconResource(IDR_LOGTYPE));
    };
    ForEachRecordKind([&]<class Record>() {
        m_templates.List<Record>() =
            listTemplate([] { return new CLogListView(listWindow<Record>); });
    });
    m_templates.pGlance = listTemplate([this] { return new CGlanceView(GetProfile()); });
    m_templates.pHistory = listTemplate([] { return new CHistoryView; });
    InstallSaveAsPrompt();
    EnableRecovery(CRecoveryStore::DefaultFolder());

    auto pMainFrame = std::make_unique<CMainFrame>(*this, m_templates);
    if (!pMainFrame->LoadFrame(CMainFrame::LoadResources(IDR_MAINFRAME)))
        return false;
    SetMainWnd(std::move(pMainFrame));
    for (const std::unique_ptr<CDocTemplate>& pList : m_templates.lists)
        LinkTemplate(*pList);
    LinkTemplate(*m_templates.pGlance);
    LinkTemplate(*m_templates.pHistory);

    m_pMainWnd->setWindowState(m_nCmdShow);
    // The window shows and takes input first; the command line's log is read once it is up,
    // and the desktop's registration and the offer of recovery copies follow that open.
    const QString path = cmdLine.kind == CommandLine::nothing ? QString() : cmdLine.path;
    CallAfterFirstPaint(*m_pMainWnd, this, [this, path] {
        if (!path.isEmpty())
            OpenDocumentFile(path);
        RegisterShellFileTypes();
        OfferRecovery();
    });
    m_pMainWnd->show();
    m_pMainWnd->repaint();

    m_pMainWnd->setAcceptDrops(true);

    EnableShellOpen();
    return true;
}

void CTresslinApp::OnDocumentOpened(CDocument& doc) {
    auto* pDoc = dynamic_cast<CTresslinDoc*>(&doc);
    if (!pDoc)
        return;
    if (const QString due = DueStatusText(ServiceStatesOf(*pDoc, GetProfile())); !due.isEmpty())
        SetStatusText(due);
    NoticeDueServices(*pDoc, GetProfile());
}

void CTresslinApp::OnAppAbout() {
    CAboutDlg dlg(GetMainWnd());
    dlg.DoModal();
}

void CTresslinApp::RegisterShellFileTypes() {
    CShellRegistration registration(GetAppName(), DesktopEntryResource(), MimeInfoResource(),
                                    CShellRegistration::DesktopPaths());
    const QString program = QCoreApplication::applicationFilePath();
    registration.Register(program, LogMimeType());
    if (!registration.InstalledWithEntry(program))
        registration.InstallIcon(IconImage(IDR_MAINFRAME, 32));
}
