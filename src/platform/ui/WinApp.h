// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/CmdTarget.h"

#include <QColor>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class CDocTemplate;
class CDocument;
class CMDIFrameWnd;
class CPrinter;
class CProfile;
class CRecentFileList;
class CRecoveryKeeper;
class CShellOpenServer;

// The one application object: start-up, the document templates, the recent-file list and the
// settings file, the commands that need no log window, and the shell's open requests.
class CWinApp : public QObject, public CCmdTarget {
    Q_OBJECT
public:
    // What a command line asks for.
    struct CommandLine {
        enum Kind { nothing, shellOpen, fileOpen };
        Kind kind = nothing;
        QString path; // fileOpen: the whole line; shellOpen: what follows the switch, if anything
    };
    static CommandLine ParseCommandLine(const QString& cmdLine);

    // `appName`: the executable's name, which names the help file and the shell's open service.
    explicit CWinApp(QString appName);
    ~CWinApp() override;

    // Start-up; false ends the program (with ExitInstance's code).
    virtual bool InitInstance() = 0;
    // At the end: writes the settings back. Returns the exit code.
    virtual int ExitInstance();
    // InitInstance, the event loop, ExitInstance.
    int Run();

    const QString& GetAppName() const { return m_strAppName; }
    CMDIFrameWnd* GetMainWnd() const { return m_pMainWnd.get(); }

    // The command line after the program's name, its arguments joined by blanks.
    QString m_strCmdLine;
    Qt::WindowState m_nCmdShow = Qt::WindowNoState;

    // The settings, one object for the program's life, and the file that holds them.
    CProfile& GetProfile() const { return *m_pProfile; }
    QString GetProfilePath() const;
    // Paths named after the executable.
    // The help page, or with a section the small page beside it that opens it at that section:
    // beside the program, else in the installation's share/NAME/.
    QString GetHelpFilePath(const QString& section = {}) const;
    // The shell's socket for this desktop; empty, and said once on stderr, when there is no safe
    // place for one (then every start opens its files itself).
    const QString& GetShellSocketPath() const;

    // Dialogs and form views: this background with this text colour.
    void SetDialogBkColor(QColor background = QColor(192, 192, 192), QColor text = Qt::black);
    // Reads the recent-file list (nMaxMRU entries) and the preview page count.
    void LoadStdProfileSettings(int nMaxMRU = 4);
    void SaveStdProfileSettings();
    int m_nNumPreviewPages = 0;

    // Registers a template: New, Open and the shell's requests use the first one registered.
    void AddDocTemplate(std::unique_ptr<CDocTemplate> pTemplate);
    // Gives the template what it needs of the application: its windows go into the main
    // window's area and keep the menus, the captions and the recent-file list up to date, and
    // its logs are offered their recovery copies. SetMainWnd does this for the registered ones.
    void LinkTemplate(CDocTemplate& docTemplate);
    CRecentFileList* GetRecentFileList() const { return m_pRecentFileList.get(); }
    void AddToRecentFileList(const QString& path);
    // The printer every printout uses, as Print Setup leaves it.
    CPrinter& GetPrinter();

    // Opens a log: an open one shows and activates its earliest remaining window instead.
    CDocument* OpenDocumentFile(const QString& path);
    // A start by the shell with a file hands the file to the instance that runs, if one does;
    // true when it did, and this start has nothing more to do.
    bool HandOffShellOpen(const CommandLine& cmdLine) const;
    // Answers the shell's open requests from now on; false when another instance does or there is
    // no socket.
    bool EnableShellOpen();
    CShellOpenServer* GetShellOpenServer() const { return m_pShellServer.get(); }

    // Keeps recovery copies of the logs' unsaved changes from now on, in `folder`.
    void EnableRecovery(const QString& folder);
    CRecoveryKeeper* GetRecovery() const { return m_pRecovery.get(); }
    // Offers the recovery copies that an instance not closed properly left.
    void OfferRecovery();

    // Installs the file dialog as the prompt for a name to save under.
    void InstallSaveAsPrompt();

    // The standard commands.
    void OnFileNew();
    void OnFileOpen();
    void OnFilePrintSetup();
    void OnAppExit();
    void OnHelpIndex();
    void OnHelpUsing();
    // Asks to save every modified log; false when the user cancelled.
    bool SaveAllModified();
    void CloseAllDocuments();

    bool OnCmdMsg(unsigned nID, bool bRun) override;

protected:
    // After a log was read and its window shown.
    virtual void OnDocumentOpened(CDocument& doc);
    // The main window, from now on the registered templates' as well.
    void SetMainWnd(std::unique_ptr<CMDIFrameWnd> pMainWnd);
    // Shows `text` in the main window's status bar, if there is one.
    void SetStatusText(const QString& text) const;

    std::unique_ptr<CMDIFrameWnd> m_pMainWnd;

private:
    void OnOpenRecentFile(int nIndex);
    // Opens the help page beside the program in the desktop's browser, at `section` if given.
    // Desktops may drop a file URL's #section on the way to the browser, so a section is opened
    // through a page of its own that sends the browser on to it.
    void OpenHelp(const QString& section) const;
    void OnShellOpenRequest(const QString& path);

    QString m_strAppName;
    std::vector<std::unique_ptr<CDocTemplate>> m_templateList; // registered
    std::unique_ptr<CProfile> m_pProfile;
    std::unique_ptr<CRecentFileList> m_pRecentFileList;
    std::unique_ptr<CPrinter> m_pPrinter;
    std::unique_ptr<CShellOpenServer> m_pShellServer;
    std::unique_ptr<CRecoveryKeeper> m_pRecovery; // outlives every document
    mutable std::optional<QString> m_shellSocket;
};
