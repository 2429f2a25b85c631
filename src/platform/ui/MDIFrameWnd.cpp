// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/MDIFrameWnd.h"

#include "platform/core/Document.h"
#include "platform/ui/DialogPalette.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/RecentFileList.h"
#include "platform/ui/StandardIds.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/View.h"
#include "platform/ui/WinApp.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QShortcut>
#include <QStatusTipEvent>
#include <QTextEdit>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// Listed windows are numbered from 1 to 9, so each number is a single digit that can be its own
// mnemonic.
constexpr int maxListedWindows = 9;

bool IsTypingField(const QWidget& widget) {
    if (const auto* pLine = qobject_cast<const QLineEdit*>(&widget))
        return !pLine->isReadOnly();
    if (const auto* pText = qobject_cast<const QTextEdit*>(&widget))
        return !pText->isReadOnly();
    if (const auto* pPlain = qobject_cast<const QPlainTextEdit*>(&widget))
        return !pPlain->isReadOnly();
    return false;
}

// A toolbar button's tip: its menu text without the mnemonic, the dots and the shortcut.
QString ButtonTip(QString text) {
    // "&Open...\tCtrl+O" becomes "&Open...", then "Open...", then "Open". The shortcut has to go
    // first, since the dots are looked for at the very end.
    text = text.section(u'\t', 0, 0);
    text.remove(u'&');
    if (text.endsWith(u"..."_s))
        text.chop(3);
    return text;
}

// Relies on the four recent-file numbers being consecutive, as do the loops in UpdateRecentFiles.
bool IsRecentFile(unsigned nID) {
    return nID >= ID_FILE_MRU_FILE1 && nID <= ID_FILE_MRU_FILE4;
}

QStringList DroppedFiles(const QMimeData* pData) {
    QStringList files;
    if (!pData)
        return files;
    // Web addresses and other URLs that are not local are passed over, so a drop of only those
    // counts as empty.
    for (const QUrl& url : pData->urls()) {
        if (url.isLocalFile())
            files.append(url.toLocalFile());
    }
    return files;
}

// Minimised log windows in a row along the bottom of the area.
void ArrangeIcons(QMdiArea& area) {
    int x = 0;
    for (QMdiSubWindow* pWindow : area.subWindowList(QMdiArea::CreationOrder)) {
        if (pWindow->isHidden() || !pWindow->isMinimized())
            continue;
        // Each window starts where the one before it ended: with widths of 160, they stand at 0,
        // 160, 320.
        const QSize size = pWindow->size();
        pWindow->move(x, area.viewport()->height() - size.height());
        x += size.width();
    }
}

} // namespace

CMDIFrameWnd::CMDIFrameWnd(CWinApp& app) : m_app(app), m_pMdiArea(new QMdiArea(this)) {
    setCentralWidget(m_pMdiArea);
    connect(m_pMdiArea, &QMdiArea::subWindowActivated, this, [this] { UpdateFrame(); });
    connect(qApp, &QApplication::focusChanged, this, [this] { UpdateFrame(); });
    AddCommand(ID_WINDOW_CASCADE, [this] { m_pMdiArea->cascadeSubWindows(); });
    AddCommand(ID_WINDOW_TILE_HORZ, [this] { m_pMdiArea->tileSubWindows(); });
    AddCommand(ID_WINDOW_ARRANGE, [this] { ArrangeIcons(*m_pMdiArea); });
    AddCommand(ID_VIEW_TOOLBAR, [this] { OnToggleToolBar(); });
    AddCommand(ID_VIEW_STATUS_BAR, [this] { OnToggleStatusBar(); });
}

CMDIFrameWnd::~CMDIFrameWnd() {
    // Children going away move the focus and the activation; this window no longer listens.
    qApp->removeEventFilter(this);
    // Both signals lead to UpdateFrame, which reads members that are already gone when the base
    // destructor deletes the child widgets.
    disconnect(qApp, nullptr, this, nullptr);
    disconnect(m_pMdiArea, nullptr, this, nullptr);
}

bool CMDIFrameWnd::LoadFrame(const Resources& resources) {
    m_resources = resources;
    m_strBaseCaption = resources.caption;
    setWindowTitle(m_strBaseCaption);
    setWindowIcon(resources.icon);
    menuBar()->setPalette(BarPalette(QApplication::palette()));
    for (const MenuItem& popup : resources.frameMenu) {
        auto* pMenu = new QMenu(popup.text, this);
        BuildMenu(pMenu, popup.items);
        m_frameMenus.push_back(pMenu);
    }
    for (const MenuItem& popup : resources.childMenu) {
        auto* pMenu = new QMenu(popup.text, this);
        BuildMenu(pMenu, popup.items);
        m_childMenus.push_back(pMenu);
    }
    for (const Accelerator& accel : resources.accelerators) {
        // Keys work wherever the focus is in the main window, but not behind a modal dialog.
        m_acceleratorKeys.emplace_back(accel.key);
        if (accel.nID == ID_EDIT_UNDO || accel.nID == ID_EDIT_REDO)
            m_fieldKeys.emplace_back(accel.key);
        auto* pShortcut = new QShortcut(QKeySequence(accel.key), this);
        pShortcut->setContext(Qt::ApplicationShortcut);
        const unsigned nID = accel.nID;
        connect(pShortcut, &QShortcut::activated, this, [this, nID] { SendCommand(nID); });
    }
    qApp->installEventFilter(this);
    if (!OnCreate())
        return false;
    UpdateFrame();
    return true;
}

bool CMDIFrameWnd::eventFilter(QObject* pWatched, QEvent* pEvent) {
    // A field would claim Ctrl+V, Ctrl+Z and the like for itself; in this window they are the
    // table's, even where nothing takes their command. Only a field that can be typed in keeps
    // its own undo and redo.
    if (pEvent->type() == QEvent::ShortcutOverride) {
        auto* pWidget = qobject_cast<QWidget*>(pWatched);
        const auto* pKey = static_cast<QKeyEvent*>(pEvent);
        const QKeySequence pressed(pKey->keyCombination());
        if (pWidget && IsTypingField(*pWidget) &&
            std::find(m_fieldKeys.begin(), m_fieldKeys.end(), pressed) != m_fieldKeys.end())
            return QMainWindow::eventFilter(pWatched, pEvent);
        if (pWidget && pWidget->window() == this &&
            std::find(m_acceleratorKeys.begin(), m_acceleratorKeys.end(), pressed) !=
                m_acceleratorKeys.end())
            return true;
    }
    return QMainWindow::eventFilter(pWatched, pEvent);
}

void CMDIFrameWnd::BuildMenu(QMenu* pMenu, const std::vector<MenuItem>& items) {
    // Separators stand where the resource puts them, the first item of a popup included.
    pMenu->setSeparatorsCollapsible(false);
    for (const MenuItem& item : items) {
        switch (item.kind) {
        case MenuItem::separator:
            pMenu->addSeparator();
            break;
        case MenuItem::popup: {
            QMenu* pPopup = pMenu->addMenu(item.text);
            BuildMenu(pPopup, item.items);
            break;
        }
        case MenuItem::command:
            if (IsRecentFile(item.nID)) {
                QAction* pPlaceholder = pMenu->addAction(item.text);
                pPlaceholder->setEnabled(false);
                m_recentPlaceholders[pMenu] = pPlaceholder;
                connect(pMenu, &QMenu::aboutToShow, this,
                        [this, pMenu] { UpdateRecentFiles(pMenu); });
            } else {
                QAction* pAction = CommandAction(item.nID);
                pAction->setText(item.text);
                m_menuTexts[item.nID] = item.text;
                pAction->setToolTip(ButtonTip(item.text));
                // The toolbar button's name, which a screen reader reads.
                pAction->setIconText(ButtonTip(item.text));
                pMenu->addAction(pAction);
                if (item.nID == ID_WINDOW_CASCADE)
                    connect(pMenu, &QMenu::aboutToShow, this,
                            [this, pMenu] { UpdateWindowList(pMenu); });
            }
            break;
        }
    }
    connect(pMenu, &QMenu::aboutToShow, this, [this] { UpdateFrame(); });
}

// The action is made on the first request, whether from a menu, the toolbar or the recent files,
// and belongs to this window from then on.
QAction* CMDIFrameWnd::CommandAction(unsigned nID) {
    if (const auto it = m_actions.find(nID); it != m_actions.end())
        return it->second;
    auto* pAction = new QAction(this);
    if (m_resources.prompt)
        pAction->setStatusTip(m_resources.prompt(nID));
    if (nID == ID_VIEW_TOOLBAR || nID == ID_VIEW_STATUS_BAR)
        pAction->setCheckable(true);
    // Triggering a checkable action flips its mark by itself; the UpdateFrame at the end of
    // SendCommand sets it again from the bar's real state.
    connect(pAction, &QAction::triggered, this, [this, nID] { SendCommand(nID); });
    m_actions[nID] = pAction;
    return pAction;
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive() const {
    // The current window remains known while the application is inactive. A hidden window, or one
    // without a document, counts as no window at all.
    auto* pFrame = qobject_cast<CMDIChildWnd*>(m_pMdiArea->currentSubWindow());
    if (!pFrame || pFrame->isHidden() || !pFrame->GetActiveDocument())
        return nullptr;
    return pFrame;
}

void CMDIFrameWnd::MDIActivate(CMDIChildWnd* pFrame) {
    // A hidden window has to be shown first, since MDIGetActive would not count it as active.
    if (pFrame->isHidden())
        pFrame->show();
    m_pMdiArea->setActiveSubWindow(pFrame);
    UpdateFrame();
}

CCmdTarget* CMDIFrameWnd::CommandTaker(unsigned nID) {
    std::vector<CCmdTarget*> chain;
    if (CMDIChildWnd* pFrame = MDIGetActive()) {
        if (CView* pView = pFrame->GetActiveView())
            chain.push_back(pView);
        chain.push_back(pFrame);
    }
    chain.push_back(this);
    chain.push_back(&m_app);
    const auto it = std::find_if(chain.begin(), chain.end(), [nID](CCmdTarget* pTarget) {
        return pTarget->OnCmdMsg(nID, false);
    });
    return it == chain.end() ? nullptr : *it;
}

bool CMDIFrameWnd::RouteCommand(unsigned nID, bool bRun) {
    CCmdTarget* pTaker = CommandTaker(nID);
    if (pTaker && bRun)
        pTaker->OnCmdMsg(nID, true);
    return pTaker != nullptr;
}

QString CMDIFrameWnd::RouteCommandLabel(unsigned nID) {
    CCmdTarget* pTaker = CommandTaker(nID);
    return pTaker ? pTaker->CommandLabel(nID) : QString();
}

bool CMDIFrameWnd::SendCommand(unsigned nID) {
    // The first pass only asks. The return value therefore says whether something took the
    // command, not whether it succeeded.
    if (!RouteCommand(nID, false))
        return false;
    RouteCommand(nID, true);
    UpdateFrame();
    return true;
}

void CMDIFrameWnd::UpdateFrame() {
    for (const auto& [nID, pAction] : m_actions) {
        pAction->setEnabled(RouteCommand(nID, false));
        if (const auto it = m_menuTexts.find(nID); it != m_menuTexts.end()) {
            // A named item keeps its resource's key text after the tab.
            const QString label = RouteCommandLabel(nID);
            const qsizetype nTab = it->second.indexOf(u'\t');
            pAction->setText(label.isEmpty() ? it->second
                             : nTab < 0      ? label
                                             : label + it->second.mid(nTab));
        }
    }
    if (m_pToolBar)
        CommandAction(ID_VIEW_TOOLBAR)->setChecked(!m_pToolBar->isHidden());
    if (m_pStatusBar)
        CommandAction(ID_VIEW_STATUS_BAR)->setChecked(!m_pStatusBar->isHidden());
    ShowMenu(MDIGetActive() != nullptr);
    UpdateFrameTitles();
}

void CMDIFrameWnd::ShowMenu(bool bChildMenu) {
    // The shown menu starts as -1, so the first call always fills the bar. Later calls with the
    // same choice leave it alone, which matters because UpdateFrame also runs while a popup is
    // opening.
    const int nMenu = bChildMenu ? 1 : 0;
    if (nMenu == m_nShownMenu)
        return;
    m_nShownMenu = nMenu;
    QMenuBar* pBar = menuBar();
    // Clearing takes the popups off the bar but does not delete them: they belong to this window
    // and return at the next switch.
    pBar->clear();
    for (QMenu* pMenu : bChildMenu ? m_childMenus : m_frameMenus)
        pBar->addMenu(pMenu);
}

void CMDIFrameWnd::UpdateRecentFiles(QMenu* pMenu) {
    QAction* pPlaceholder = m_recentPlaceholders[pMenu];
    // This takes the entries out of this popup only; the same actions may also sit in the File
    // popup of the other menu set.
    for (unsigned nID = ID_FILE_MRU_FILE1; nID <= ID_FILE_MRU_FILE4; ++nID)
        pMenu->removeAction(CommandAction(nID));
    CRecentFileList* pList = m_app.GetRecentFileList();
    const int nCount = pList ? pList->GetCount() : 0;
    pPlaceholder->setVisible(nCount == 0);
    // Entry 0 gets ID_FILE_MRU_FILE1, entry 1 the next number, and so on. Each goes in just before
    // the placeholder, so they keep the list's order.
    for (int i = 0; i < nCount; ++i) {
        QAction* pAction = CommandAction(ID_FILE_MRU_FILE1 + static_cast<unsigned>(i));
        pAction->setText(pList->GetDisplayName(i));
        pMenu->insertAction(pPlaceholder, pAction);
    }
}

void CMDIFrameWnd::UpdateWindowList(QMenu* pMenu) {
    for (QAction* pAction : m_windowEntries[pMenu]) {
        pMenu->removeAction(pAction);
        pAction->deleteLater();
    }
    m_windowEntries[pMenu].clear();
    std::vector<QAction*>& entries = m_windowEntries[pMenu];
    QMdiSubWindow* pActive = MDIGetActive();
    int n = 0;
    for (QMdiSubWindow* pWindow : WindowsInPlaceOrder(*m_pMdiArea)) {
        if (pWindow->isHidden() || n == maxListedWindows)
            continue;
        if (n == 0)
            entries.push_back(pMenu->addSeparator());
        ++n;
        QString title = pWindow->windowTitle();
        QAction* pAction = pMenu->addAction(u"&%1 %2"_s.arg(n).arg(title.replace(u'&', u"&&"_s)));
        pAction->setCheckable(true);
        pAction->setChecked(pWindow == pActive);
        pAction->setStatusTip(m_resources.prompt ? m_resources.prompt(61215) : QString());
        connect(pAction, &QAction::triggered, this, [this, pWindow = QPointer(pWindow)] {
            if (auto* pFrame = qobject_cast<CMDIChildWnd*>(pWindow.data()))
                MDIActivate(pFrame);
        });
        entries.push_back(pAction);
    }
}

void CMDIFrameWnd::UpdateFrameTitles() {
    const QList<QMdiSubWindow*> windows = WindowsInPlaceOrder(*m_pMdiArea);
    std::map<const CDocument*, int> visibleCount;
    for (QMdiSubWindow* pWindow : windows) {
        auto* pFrame = qobject_cast<CMDIChildWnd*>(pWindow);
        if (pFrame && pFrame->GetActiveDocument() && !pFrame->isHidden())
            ++visibleCount[pFrame->GetActiveDocument()];
    }
    std::map<const CDocument*, int> numbered;
    for (QMdiSubWindow* pWindow : windows) {
        auto* pFrame = qobject_cast<CMDIChildWnd*>(pWindow);
        const CDocument* pDoc = pFrame ? pFrame->GetActiveDocument() : nullptr;
        if (!pDoc)
            continue;
        QString title = pDoc->GetWindowTitle();
        if (!pFrame->isHidden() && visibleCount[pDoc] > 1)
            title += u':' + QString::number(++numbered[pDoc]);
        if (pFrame->windowTitle() != title)
            pFrame->setWindowTitle(title);
    }
    CMDIChildWnd* pActive = MDIGetActive();
    if (pActive && pActive->isMaximized()) {
        // The area adds a maximised window's title itself, in brackets, to the caption it is
        // given.
        const QString merged = u"%1 - [%2]"_s.arg(m_strBaseCaption, pActive->windowTitle());
        if (windowTitle() != merged)
            setWindowTitle(m_strBaseCaption);
        return;
    }
    QString caption = m_strBaseCaption;
    if (pActive)
        caption += u" - "_s + pActive->GetActiveDocument()->GetWindowTitle();
    if (windowTitle() != caption)
        setWindowTitle(caption);
}

void CMDIFrameWnd::SetBaseCaption(const QString& text) {
    m_strBaseCaption = text;
    UpdateFrameTitles();
}

bool CMDIFrameWnd::CreateToolBar(const QPixmap& bitmap, int cx, int cy,
                                 const std::vector<unsigned>& buttons) {
    m_pToolBar = new CToolBar(this);
    if (!m_pToolBar->LoadBitmap(bitmap, cx, cy) ||
        !m_pToolBar->SetButtons(buttons, [this](unsigned nID) { return CommandAction(nID); }))
        return false;
    addToolBar(Qt::TopToolBarArea, m_pToolBar);
    return true;
}

bool CMDIFrameWnd::CreateStatusBar(const std::vector<QString>& indicators) {
    m_pStatusBar = new CStatusBar(this);
    if (!m_pStatusBar->SetIndicators(indicators))
        return false;
    m_pStatusBar->SetMessageText(m_resources.idleMessage);
    setStatusBar(m_pStatusBar);
    return true;
}

void CMDIFrameWnd::OnToggleToolBar() {
    if (m_pToolBar)
        m_pToolBar->setVisible(m_pToolBar->isHidden());
}

void CMDIFrameWnd::OnToggleStatusBar() {
    if (m_pStatusBar)
        m_pStatusBar->setVisible(m_pStatusBar->isHidden());
}

bool CMDIFrameWnd::event(QEvent* pEvent) {
    if (pEvent->type() == QEvent::StatusTip) {
        if (m_pStatusBar) {
            const QString tip = static_cast<QStatusTipEvent*>(pEvent)->tip();
            // An empty tip arrives when the pointer leaves an item, and brings the idle message
            // back. Returning true below keeps QMainWindow from handling the tip as well.
            m_pStatusBar->SetMessageText(tip.isEmpty() ? m_resources.idleMessage : tip);
        }
        return true;
    }
    return QMainWindow::event(pEvent);
}

void CMDIFrameWnd::closeEvent(QCloseEvent* pEvent) {
    // All the questions come before anything is closed, so one refusal leaves every document open.
    if (!m_app.SaveAllModified()) {
        pEvent->ignore();
        return;
    }
    m_app.CloseAllDocuments();
    pEvent->accept();
}

void CMDIFrameWnd::dragEnterEvent(QDragEnterEvent* pEvent) {
    // A drag without local files is not accepted.
    if (!DroppedFiles(pEvent->mimeData()).isEmpty())
        pEvent->acceptProposedAction();
}

void CMDIFrameWnd::dropEvent(QDropEvent* pEvent) {
    const QStringList files = DroppedFiles(pEvent->mimeData());
    if (files.isEmpty())
        return;
    pEvent->acceptProposedAction();
    // The window comes forward before the files open, because the drag usually began in another
    // program.
    activateWindow();
    for (const QString& file : files)
        m_app.OpenDocumentFile(file);
}

CPrinter& CMDIFrameWnd::GetPrinter() const {
    return m_app.GetPrinter();
}
