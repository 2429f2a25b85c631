// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainFrame.h"

#include "app/ClosePeriodDlg.h"
#include "app/ReadOnlyListDlg.h"
#include "app/ServiceIntervalsDlg.h"
#include "app/ServiceReminders.h"
#include "app/TaxSummaryDlg.h"
#include "app/TaxSummaryView.h"
#include "data/ClosedPeriod.h"
#include "data/DateText.h"
#include "data/OdometerCheck.h"
#include "data/TresslinDoc.h"
#include "entry/VehicleInformation.h"
#include "platform/core/MessageBox.h"
#include "platform/core/Profile.h"
#include "platform/core/StringTable.h"
#include "platform/core/Windows1252.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/View.h"
#include "platform/ui/WinApp.h"
#include "resources/Accelerators.h"
#include "resources/CommandIds.h"
#include "resources/IconResource.h"
#include "resources/Menus.h"
#include "resources/ReportDialogs.h"
#include "resources/ServiceDialogs.h"
#include "resources/ToolBarResource.h"
#include "views/ListWindowKind.h"

using namespace Qt::Literals::StringLiterals;

CMainFrame::CMainFrame(CWinApp& app, const LogTemplates& templates)
    : CMDIFrameWnd(app), m_templates(templates) {
    AddCommand(ID_LOG_SHEET, [this] { OnLogSheet(); });
    ForEachRecordKind([this]<class Record>() {
        AddCommand(listWindow<Record>.nOpenCommand, [this] {
            OpenLogWindow(m_templates.List<Record>(), QString::fromUtf16(listWindow<Record>.title));
        });
    });
    AddCommand(ID_YEAR_AT_GLANCE,
               [this] { OpenLogWindow(m_templates.pGlance.get(), u"Year at a Glance"_s); });
    AddCommand(ID_HISTORY, [this] { OpenLogWindow(m_templates.pHistory.get(), u"History"_s); });
    AddCommand(ID_CHECK_ODOMETER, [this] { OnCheckOdometer(); });
    AddCommand(ID_SERVICE_INTERVALS, [this] { OnServiceIntervals(); });
    AddCommand(ID_SERVICE_DUE, [this] { OnServiceDue(); });
    AddCommand(ID_FILE_PRINT_TAX, [this] { OnPrintTaxSummary(); });
    AddCommand(ID_FILE_CLOSE_PERIOD, [this] { OnClosePeriod(); });
    AddCommand(
        ID_EDIT_UNDO, [this] { OnUndoRedo(true); }, [this] { return UndoRedoLabel(true); });
    AddCommand(
        ID_EDIT_REDO, [this] { OnUndoRedo(false); }, [this] { return UndoRedoLabel(false); });
    AddCommand(ID_VEHICLE_INFO, [this] { OnVehicleInformation(); });
}

// The caption, icon, frame menu and accelerators follow nID; the child menu and the idle message
// are the same whatever nID is.
CMDIFrameWnd::Resources CMainFrame::LoadResources(unsigned nID) {
    Resources resources;
    resources.caption = LoadResourceString(nID);
    resources.icon = IconResource(nID);
    resources.frameMenu = MenuResource(nID);
    resources.childMenu = MenuResource(IDR_LOGTYPE);
    resources.accelerators = AcceleratorResource(nID);
    resources.prompt = LoadResourceString;
    resources.idleMessage = LoadResourceString(IDS_IDLE_MESSAGE);
    return resources;
}

bool CMainFrame::OnCreate() {
    // The && stops at the first failure: without a toolbar no status bar is tried, and either
    // failure makes the result false.
    return CreateToolBar(ToolBarBitmap(IDR_MAINFRAME), toolBarFaceWidth, toolBarFaceHeight,
                         ToolBarButtons(IDR_MAINFRAME)) &&
           CreateStatusBar({LoadResourceString(ID_INDICATOR_CAPS),
                            LoadResourceString(ID_INDICATOR_NUM),
                            LoadResourceString(ID_INDICATOR_SCRL)});
}

void CMainFrame::OnLogSheet() {
    OpenLogWindow(m_templates.pLogSheet, u"Log Sheet"_s);
}

void CMainFrame::OpenLogWindow(CDocTemplate* pTemplate, const QString& title) {
    CMDIChildWnd* pActive = MDIGetActive();
    CDocument* pDoc = pActive ? pActive->GetActiveDocument() : nullptr;
    if (!pDoc) {
        AfxMessageBox(LoadResourceString(IDP_COMMAND_FAILURE));
        return;
    }
    // A null template, or a frame that could not be made, ends the command quietly with the old
    // window still in view.
    CMDIChildWnd* pFrame = pTemplate ? pTemplate->CreateNewFrame(pDoc, pActive) : nullptr;
    if (!pFrame)
        return;
    pFrame->showMaximized();
    SetBaseCaption(title);
    pTemplate->InitialUpdateFrame(pFrame, pDoc, false);
    MDIActivate(pFrame);
    if (CView* pView = pFrame->GetActiveView())
        pView->setFocus();
    // pActive was fetched before the new window was activated, so this hides the old window and
    // not the new one. Hiding it this late leaves it untouched on the early returns above.
    pActive->hide();
    UpdateFrame();
}

CTresslinDoc* CMainFrame::ActiveLog() {
    CMDIChildWnd* pActive = MDIGetActive();
    auto* pDoc = pActive ? dynamic_cast<CTresslinDoc*>(pActive->GetActiveDocument()) : nullptr;
    if (!pDoc)
        AfxMessageBox(LoadResourceString(IDP_COMMAND_FAILURE));
    return pDoc;
}

CTresslinDoc* CMainFrame::ActiveLogOrNone() const {
    CMDIChildWnd* pActive = MDIGetActive();
    return pActive ? dynamic_cast<CTresslinDoc*>(pActive->GetActiveDocument()) : nullptr;
}

QString CMainFrame::UndoRedoLabel(bool bUndo) const {
    const CTresslinDoc* pDoc = ActiveLogOrNone();
    if (!pDoc || !(bUndo ? pDoc->Changes().CanUndo() : pDoc->Changes().CanRedo()))
        return {};
    return LoadResourceString(bUndo ? IDS_UNDO_ITEM : IDS_REDO_ITEM)
        .arg(bUndo ? pDoc->Changes().UndoName() : pDoc->Changes().RedoName());
}

void CMainFrame::OnUndoRedo(bool bUndo) {
    CTresslinDoc* pDoc = ActiveLogOrNone();
    if (pDoc && (bUndo ? pDoc->Undo() : pDoc->Redo()))
        ShowChanged(*pDoc);
}

void CMainFrame::OnVehicleInformation() {
    if (CTresslinDoc* pDoc = ActiveLog(); pDoc && EditVehicleInformation(*pDoc, this))
        ShowChanged(*pDoc);
}

void CMainFrame::ShowChanged(CTresslinDoc& doc) {
    for (CView* pView : doc.GetViews())
        pView->OnUpdate(nullptr, 0, nullptr);
}

void CMainFrame::OnClosePeriod() {
    CTresslinDoc* pDoc = ActiveLog();
    if (!pDoc)
        return;
    CClosePeriodDlg dlg(pDoc->m_extension.closedThrough, this);
    if (dlg.DoModal() != IDOK)
        return;
    if (dlg.m_bReopen)
        ReopenPeriod(*pDoc, dlg.m_reason);
    else
        ClosePeriod(*pDoc, dlg.m_strThrough);
    for (CView* pView : pDoc->GetViews())
        pView->OnUpdate(nullptr, 0, nullptr);
}

void CMainFrame::OnCheckOdometer() {
    const CTresslinDoc* pDoc = ActiveLog();
    if (!pDoc)
        return;
    const CalendarDate today = CalendarToday();
    CReadOnlyListDlg dlg(OdometerCheckTemplate(), IDC_FINDINGS, CheckOdometer(*pDoc, today).Lines(),
                         this);
    dlg.DoModal();
}

void CMainFrame::OnPrintTaxSummary() {
    const CTresslinDoc* pDoc = ActiveLog();
    if (!pDoc)
        return;
    // Every open log may go on the page, in the order they were opened; the active one is
    // checked.
    std::vector<const CTresslinDoc*> logs;
    QStringList names;
    std::vector<DistanceUnit> units;
    int nActive = 0;
    for (const auto& pOpen : m_templates.pLogSheet->GetDocuments()) {
        const auto* pLog = dynamic_cast<const CTresslinDoc*>(pOpen.get());
        if (!pLog)
            continue;
        if (pLog == pDoc)
            nActive = static_cast<int>(logs.size());
        logs.push_back(pLog);
        const QString vehicle = u"%1 %2 %3"_s.arg(DecodeWindows1252(pLog->m_strYear),
                                                  DecodeWindows1252(pLog->m_strMake),
                                                  DecodeWindows1252(pLog->m_strModel));
        names << u"%1, %2"_s.arg(pLog->GetTitle(), vehicle.simplified());
        units.push_back(pLog->m_extension.unit);
    }
    const CalendarDate today = CalendarToday();
    CProfile& settings = GetApp().GetProfile();
    CTaxSummaryDlg dlg(settings, pDoc->GetPathName(), LatestTripYear(*pDoc).value_or(today.nYear),
                       names, units, nActive, this);
    if (dlg.DoModal() != IDOK)
        return;
    std::vector<const CTresslinDoc*> checked;
    for (int i : dlg.m_checkedLogs)
        checked.push_back(logs[static_cast<std::size_t>(i)]);
    CTaxSummaryView view(*pDoc, ReadTaxPage(checked, dlg.m_span, dlg.m_rates, today), settings,
                         this);
    view.OnFilePrint();
}

void CMainFrame::OnServiceIntervals() {
    CProfile& settings = GetApp().GetProfile();
    CServiceIntervalsDlg dlg(SettingsServiceIntervals(settings), this);
    if (dlg.DoModal() == IDOK && !KeepServiceIntervals(settings, dlg.m_intervals))
        AfxMessageBox(
            LoadResourceString(IDP_SERVICE_INTERVALS_NOT_KEPT).arg(GetApp().GetProfilePath()));
}

void CMainFrame::OnServiceDue() {
    if (const CTresslinDoc* pDoc = ActiveLog()) {
        CReadOnlyListDlg dlg(ServiceDueTemplate(), IDC_DUELIST,
                             ServiceDueLines(*pDoc, GetApp().GetProfile()), this);
        dlg.DoModal();
    }
}
