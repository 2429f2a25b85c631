// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/TresslinApp.h"
#include "data/TresslinDoc.h"
#include "platform/ui/DesktopNotice.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/PrintDialog.h"
#include "resources/CommandIds.h"
#include "resources/EntryDialogs.h"
#include "support/MessageRecorder.h"
#include "support/ModalScript.h"
#include "support/ScopedEnv.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

// A home of its own for each test: the settings file, the desktop's registry and the recovery
// copies land there, and the shell's socket in a runtime folder of the test's own, so that no
// two runs share one.
class ThrowawayHome {
public:
    QString Path(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
    QTemporaryDir m_runtime;
    ScopedEnv m_home{"HOME", m_dir.path()};
    ScopedEnv m_runtimeDir{"XDG_RUNTIME_DIR", m_runtime.path()};
    ScopedEnv m_state{"XDG_STATE_HOME", m_dir.filePath(QStringLiteral("state"))};
};

// The program as a user starts it, with its messages and dialogs played by the test.
class AppTest : public ::testing::Test {
protected:
    AppTest() = default;
    ~AppTest() override {
        app.reset();
        messages.reset();
    }

    // Starts the program with a command line.
    void Start(const QString& cmdLine = {}) {
        app = std::make_unique<CTresslinApp>();
        // The program installs its warning box; the test records instead.
        messages.emplace();
        app->m_strCmdLine = cmdLine;
        ASSERT_TRUE(app->InitInstance());
    }
    // Runs the event loop until the window is up and the work waiting for its first paint (the
    // command line's log, the desktop's registration, the recovery offer) is done.
    void UntilStarted() {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Frame()));
        bool bDone = false;
        QMetaObject::invokeMethod(
            &Frame(), [&bDone] { bDone = true; }, Qt::QueuedConnection);
        ASSERT_TRUE(QTest::qWaitFor([&bDone] { return bDone; }, 2000));
    }
    // Ends it as Exit does once the logs are closed, writing the settings back.
    void Stop() {
        app->CloseAllDocuments();
        app->ExitInstance();
        app.reset();
    }

    CMDIFrameWnd& Frame() const { return *app->GetMainWnd(); }
    CMDIChildWnd* Active() const { return Frame().MDIGetActive(); }
    CTresslinDoc* ActiveDoc() const {
        return Active() ? dynamic_cast<CTresslinDoc*>(Active()->GetActiveDocument()) : nullptr;
    }
    std::size_t OpenLogs() const { return app->m_templates.pLogSheet->GetDocuments().size(); }
    bool Enabled(unsigned nID) const { return Frame().RouteCommand(nID, false); }
    // A second log sheet window on the log, as the window commands will open one.
    CMDIChildWnd* SecondWindow(CDocument* pDoc, CMDIChildWnd* pFirst) const {
        CDocTemplate* pTemplate = app->m_templates.pLogSheet;
        CMDIChildWnd* pSecond = pTemplate->CreateNewFrame(pDoc, pFirst);
        if (pSecond)
            pTemplate->InitialUpdateFrame(pSecond, pDoc);
        return pSecond;
    }

    // The user answers the New Vehicle Information dialog.
    static ModalScript::Script Vehicle(const QString& make) {
        return [make](DialogUser& user) {
            Activate(user);
            user.Fill(IDC_YEAR, QStringLiteral("1992"));
            user.Fill(IDC_MAKE, make);
            user.Fill(IDC_BEGINMILEAGE, QStringLiteral("1000"));
            user.Click(IDC_NEWVEHICLE_OK);
        };
    }
    static ModalScript::Script Cancel() {
        return [](DialogUser& user) {
            Activate(user);
            user.Esc();
        };
    }
    // The offscreen desktop moves the activation neither to a new dialog nor back to the main
    // window when the dialog closes; a real desktop does both.
    static void Activate(DialogUser& user) {
        QApplication::setActiveWindow(&user.Dialog());
        user.Dialog().setFocus();
    }
    void ActivateFrame() const {
        QApplication::setActiveWindow(&Frame());
        ASSERT_EQ(QApplication::activeWindow(), &Frame());
    }

    // File New as the menu gives it.
    CTresslinDoc* NewLog(const QString& make = QStringLiteral("Ford")) {
        script.Then(Vehicle(make));
        Frame().SendCommand(ID_FILE_NEW);
        return ActiveDoc();
    }
    // A log saved under `name` in the home folder, closed again.
    QString SavedLog(const QString& name) {
        const QString path = home.Path(name);
        CTresslinDoc* pDoc = NewLog();
        EXPECT_NE(pDoc, nullptr);
        CFileDialog::Answers().Push(path);
        Frame().SendCommand(ID_FILE_SAVE_AS);
        Frame().SendCommand(ID_FILE_CLOSE);
        EXPECT_TRUE(QFileInfo::exists(path));
        return path;
    }

    ThrowawayHome home;
    // The program installs its warning box; the sink before it comes back after the test.
    Seam<MessageBoxSink>::Replacement m_keepSink =
        MessageBoxSinkSeam().Replace(MessageBoxSinkSeam().Get());
    std::optional<MessageRecorder> messages;
    // The desktop notices the program gives, summary and body, instead of the desktop's.
    std::vector<std::pair<QString, QString>> notices;
    Seam<DesktopNoticeSink>::Replacement m_notices =
        DesktopNoticeSeam().Replace([this](const QString& summary, const QString& body) {
            notices.emplace_back(summary, body);
        });
    ModalScript script;
    // Answers a test gives its file and print dialogs end with it.
    AnswerQueue<QString>::Scope fileAnswers = CFileDialog::Answers().Scoped();
    AnswerQueue<CPrintDialog::Answer>::Scope printAnswers = CPrintDialog::Answers().Scoped();
    std::unique_ptr<CTresslinApp> app;
};
