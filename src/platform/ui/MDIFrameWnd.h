// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/Accelerator.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/MenuItem.h"

#include <QIcon>
#include <QMainWindow>

#include <functional>
#include <map>
#include <vector>

class CMDIChildWnd;
class CStatusBar;
class CToolBar;
class CPrinter;
class CWinApp;
class QMdiArea;
class QMenu;

// The main window: the area of log windows, the menus (one while no log window is active,
// another while one is), the accelerators, and the routing of every command through the active
// window's chain: its view, its frame, the main window, the application.
class CMDIFrameWnd : public QMainWindow, public CCmdTarget {
    Q_OBJECT
public:
    // What the resources give the main window.
    struct Resources {
        QString caption;
        QIcon icon;
        std::vector<MenuItem> frameMenu; // no log window active
        std::vector<MenuItem> childMenu; // a log window active
        std::vector<Accelerator> accelerators;
        std::function<QString(unsigned)> prompt; // status bar text of a command
        QString idleMessage;
    };

    // `app` owns the window; its commands end the chain, and its logs and recent files are the
    // ones this window shows, drops into and closes.
    explicit CMDIFrameWnd(CWinApp& app);
    ~CMDIFrameWnd() override;

    // Creates the window from its resources and runs OnCreate; false when that failed.
    bool LoadFrame(const Resources& resources);

    QMdiArea* MDIClient() const { return m_pMdiArea; }
    // The log window that commands go to, or null.
    CMDIChildWnd* MDIGetActive() const;
    void MDIActivate(CMDIChildWnd* pFrame);

    // Whether a command is taken by the active window's chain; runs it too when bRun.
    bool RouteCommand(unsigned nID, bool bRun);
    // The text the taker of nID gives its menu item now; empty for the resource's own.
    QString RouteCommandLabel(unsigned nID);
    // Runs a command as its menu item, button or key does: only when something takes it.
    bool SendCommand(unsigned nID);
    // The one action of a command, shared by its menu items, buttons and keys.
    QAction* CommandAction(unsigned nID);

    // Greys what nothing takes, picks the menu, rebuilds the captions.
    void UpdateFrame();
    // The text the caption starts with; a log window's title may follow it.
    void SetBaseCaption(const QString& text);
    QString GetBaseCaption() const { return m_strBaseCaption; }

    CToolBar* GetToolBar() const { return m_pToolBar; }
    CStatusBar* GetStatusBar() const { return m_pStatusBar; }
    // The printer its views print on: the application's, as Print Setup leaves it.
    CPrinter& GetPrinter() const;

protected:
    CWinApp& GetApp() const { return m_app; }
    // Makes the toolbar and the status bar; false fails the window's creation.
    virtual bool OnCreate() = 0;
    // The frame's parts for OnCreate.
    bool CreateToolBar(const QPixmap& bitmap, int cx, int cy, const std::vector<unsigned>& buttons);
    bool CreateStatusBar(const std::vector<QString>& indicators);

    bool event(QEvent* pEvent) override;
    // Accelerator keys go to their commands before any field of this window sees them.
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void closeEvent(QCloseEvent* pEvent) override;
    void dragEnterEvent(QDragEnterEvent* pEvent) override;
    void dropEvent(QDropEvent* pEvent) override;

private:
    // The target of the active window's chain that takes nID, or null.
    CCmdTarget* CommandTaker(unsigned nID);
    void BuildMenu(QMenu* pMenu, const std::vector<MenuItem>& items);
    void ShowMenu(bool bChildMenu);
    void UpdateRecentFiles(QMenu* pMenu);
    void UpdateWindowList(QMenu* pMenu);
    void UpdateFrameTitles();
    void OnToggleToolBar();
    void OnToggleStatusBar();

    CWinApp& m_app;
    QMdiArea* m_pMdiArea;
    CToolBar* m_pToolBar = nullptr;
    CStatusBar* m_pStatusBar = nullptr;
    Resources m_resources;
    QString m_strBaseCaption;
    std::map<unsigned, QAction*> m_actions;
    std::map<unsigned, QString> m_menuTexts; // each command's text in the menu resource
    std::vector<QKeySequence> m_acceleratorKeys;
    std::vector<QKeySequence> m_fieldKeys; // keys a text field keeps (its own undo and redo)
    std::vector<QMenu*> m_frameMenus;
    std::vector<QMenu*> m_childMenus;
    std::map<QMenu*, QAction*> m_recentPlaceholders; // the greyed "Recent File" of a File popup
    std::map<QMenu*, std::vector<QAction*>> m_windowEntries; // the log windows in a Window popup
    int m_nShownMenu = -1;
};
