#include "platform/core/MessageBox.h"
#include "platform/core/WaitCursor.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/QtWaitCursor.h"
#include "platform/ui/WarningBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

namespace {

const QString title = u"TRESSLIN Windows Application"_s;

TEST(WarningBox, ShowsTheMessageWithAnExclamationAndOneOK) {
    const auto pBox = CreateWarningBox(u"Date format must be mm/dd/yy\nExample : 04/18/94"_s,
                                       MB_OK | MB_ICONEXCLAMATION, title);
    EXPECT_EQ(pBox->windowTitle(), title);
    EXPECT_EQ(pBox->icon(), QMessageBox::Warning);
    EXPECT_EQ(pBox->standardButtons(), QMessageBox::Ok);
    EXPECT_EQ(pBox->textFormat(), Qt::PlainText);
    EXPECT_EQ(pBox->text(), u"Date format must be mm/dd/yy\nExample : 04/18/94"_s);

    const auto pAsk = CreateWarningBox(u"Save Changes to Untitled?"_s, MB_YESNOCANCEL, title);
    EXPECT_EQ(pAsk->standardButtons(), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(pAsk->escapeButton(), pAsk->button(QMessageBox::Cancel));
}

// Presses a button of the message box that is about to be shown.
void PressSoon(QMessageBox::StandardButton button) {
    QTimer::singleShot(0, qApp, [button] {
        auto* pBox = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(pBox, nullptr);
        pBox->button(button)->click();
    });
}

TEST(WarningBox, InstalledItAnswersAfxMessageBoxWithTheButtonPressed) {
    const MessageBoxSink before = SetMessageBoxSink({});
    InstallWarningBox(title);
    PressSoon(QMessageBox::No);
    EXPECT_EQ(AfxMessageBox(u"Save Changes to Untitled?"_s, MB_YESNOCANCEL), IDNO);
    PressSoon(QMessageBox::Cancel);
    EXPECT_EQ(AfxMessageBox(u"Save Changes to Untitled?"_s, MB_YESNOCANCEL), IDCANCEL);
    PressSoon(QMessageBox::Ok);
    EXPECT_EQ(AfxMessageBox(u"Command failed."_s), IDOK);
    SetMessageBoxSink(before);
}

TEST(FileDialog, TakesTheAnswersGivenBeforehand) {
    const QStringList filters{u"LOG Files (*.log)"_s, u"All Files (*.*)"_s};
    CFileDialog::SetNextAnswer(u"/tmp/car.log"_s);
    CFileDialog::SetNextAnswer(std::nullopt);

    CFileDialog save(false, u"log"_s, u"LOG1"_s, filters);
    ASSERT_EQ(save.DoModal(), IDOK);
    EXPECT_EQ(save.GetPathName(), u"/tmp/car.log"_s);
    EXPECT_FALSE(CFileDialog::LastRequest().bOpen);
    EXPECT_EQ(CFileDialog::LastRequest().title, u"File Save As"_s);
    EXPECT_EQ(CFileDialog::LastRequest().fileName, u"LOG1"_s);
    EXPECT_EQ(CFileDialog::LastRequest().filters, filters);

    CFileDialog open(true, u"log"_s, {}, filters);
    EXPECT_EQ(open.DoModal(), IDCANCEL);
    EXPECT_TRUE(CFileDialog::LastRequest().bOpen);
    EXPECT_EQ(CFileDialog::LastRequest().title, u"File Open"_s);

    // With no answer waiting, the prompt is asked.
    bool bAsked = false;
    const CFileDialog::Prompt before =
        CFileDialog::SetPrompt([&](const CFileDialog::Request& request) {
            bAsked = request.bOpen;
            return std::optional<QString>(u"/tmp/other.log"_s);
        });
    ASSERT_EQ(open.DoModal(), IDOK);
    EXPECT_TRUE(bAsked);
    EXPECT_EQ(open.GetPathName(), u"/tmp/other.log"_s);
    CFileDialog::SetPrompt(before);
}

TEST(WaitCursor, ShowsQtsWaitCursorWhileItLives) {
    InstallWaitCursor();
    {
        CWaitCursor wait;
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    CWaitCursor::SetHook({});
}

} // namespace
