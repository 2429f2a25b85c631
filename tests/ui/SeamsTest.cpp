// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/MessageBox.h"
#include "platform/core/WaitCursor.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/QtWaitCursor.h"
#include "platform/ui/WarningBox.h"
#include "support/MessageRecorder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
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
    // By default Qt guesses whether a text is rich text; as plain text, a message containing
    // markup characters is shown as written.
    EXPECT_EQ(pBox->textFormat(), Qt::PlainText);
    EXPECT_EQ(pBox->text(), u"Date format must be mm/dd/yy\nExample : 04/18/94"_s);

    const auto pAsk = CreateWarningBox(u"Save Changes to Untitled?"_s, MB_YESNOCANCEL, title);
    EXPECT_EQ(pAsk->standardButtons(), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    // With three buttons Esc means Cancel, whereas the Yes and No box further down takes it as No.
    EXPECT_EQ(pAsk->escapeButton(), pAsk->button(QMessageBox::Cancel));
}

// Presses a button of the message box that is about to be shown.
void PressSoon(QMessageBox::StandardButton button) {
    // The timer fires only once an event loop runs, and that is the box's own loop. So this has to
    // be called before the blocking call; by then the box is the active modal widget.
    QTimer::singleShot(0, qApp, [button] {
        auto* pBox = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(pBox, nullptr);
        pBox->button(button)->click();
    });
}

TEST(WarningBox, InstalledItAnswersAfxMessageBoxWithTheButtonPressed) {
    // The sink is emptied first, so the answers below have to come from the box that
    // InstallWarningBox puts in.
    const auto keep = MessageBoxSinkSeam().Replace({});
    InstallWarningBox(title);
    PressSoon(QMessageBox::No);
    EXPECT_EQ(AfxMessageBox(u"Save Changes to Untitled?"_s, MB_YESNOCANCEL), IDNO);
    PressSoon(QMessageBox::Cancel);
    EXPECT_EQ(AfxMessageBox(u"Save Changes to Untitled?"_s, MB_YESNOCANCEL), IDCANCEL);
    // No type is passed to the next call, so this also shows that the default box has an OK button
    // to press.
    PressSoon(QMessageBox::Ok);
    EXPECT_EQ(AfxMessageBox(u"Command failed."_s), IDOK);
}

TEST(FileDialog, TakesTheAnswersGivenBeforehand) {
    const QStringList filters{u"LOG Files (*.log)"_s, u"All Files (*.*)"_s};
    // Each DoModal takes one answer in the order pushed: the path goes to the save dialog and
    // gives IDOK, the nullopt goes to the open dialog and gives IDCANCEL.
    CFileDialog::Answers().Push(u"/tmp/car.log"_s);
    CFileDialog::Answers().Push(std::nullopt);

    CFileDialog save(false, u"log"_s, u"LOG1"_s, filters);
    ASSERT_EQ(save.DoModal(), IDOK);
    EXPECT_EQ(save.GetPathName(), u"/tmp/car.log"_s);
    // LastRequest holds the latest dialog only, so these checks must come before the open dialog
    // runs.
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
    const auto prompt = CFileDialog::PromptSeam().Replace([&](const CFileDialog::Request& request) {
        // Copying bOpen instead of setting true proves two things at once: the prompt was called,
        // and it was told to open.
        bAsked = request.bOpen;
        return std::optional<QString>(u"/tmp/other.log"_s);
    });
    ASSERT_EQ(open.DoModal(), IDOK);
    EXPECT_TRUE(bAsked);
    EXPECT_EQ(open.GetPathName(), u"/tmp/other.log"_s);
}

// The extension a save dialog adds makes a name the dialog never confirmed: replacing a file
// of that name is asked for, and No asks for a name again.
TEST(FileDialog, AddsTheExtensionAndAsksBeforeReplacingAFileOfTheLongerName) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* name : {"truck.log", "trips.csv", "service.txt.csv", "link.log"})
        ASSERT_TRUE(QFile(dir.filePath(QString::fromLatin1(name))).open(QIODevice::WriteOnly));
    ASSERT_TRUE(QFile::remove(dir.filePath(u"link.log"_s)));
    ASSERT_TRUE(QFile::link(dir.filePath(u"gone"_s), dir.filePath(u"link.log"_s)));
    const QStringList logFilters{u"LOG Files (*.log)"_s, u"All Files (*.*)"_s};
    const QStringList csvFilters{u"CSV Files (*.csv)"_s};
    const QString asked = u" already exists.\nDo you want to replace it?"_s;
    const struct {
        const QStringList& filters;
        QString ext;
        std::vector<QString> typed;
        std::vector<int> answers;
        QString saved;
        std::vector<QString> questions;
    } cases[] = {
        {logFilters, u"log"_s, {u"car"_s}, {}, u"car.log"_s, {}},
        {logFilters, u"log"_s, {u"car.bak"_s}, {}, u"car.bak"_s, {}},
        {logFilters, u"log"_s, {u"truck.log"_s}, {}, u"truck.log"_s, {}},
        {logFilters, u"log"_s, {u"truck"_s}, {IDYES}, u"truck.log"_s, {u"truck.log"_s}},
        {logFilters, u"log"_s, {u"truck"_s, u"van"_s}, {IDNO}, u"van.log"_s, {u"truck.log"_s}},
        {logFilters, u"log"_s, {u"link"_s, u"van"_s}, {IDNO}, u"van.log"_s, {u"link.log"_s}},
        {csvFilters, u"csv"_s, {u"costs.CSV"_s}, {}, u"costs.CSV"_s, {}},
        {csvFilters, u"csv"_s, {u"trips"_s}, {IDYES}, u"trips.csv"_s, {u"trips.csv"_s}},
        {csvFilters, u"csv"_s, {u"service.txt"_s}, {IDNO}, QString(), {u"service.txt.csv"_s}},
    };
    for (const auto& c : cases) {
        const std::string what = c.typed.front().toStdString();
        MessageRecorder messages;
        const auto answers = CFileDialog::Answers().Scoped();
        for (int nAnswer : c.answers)
            messages.Answer(nAnswer);
        for (const QString& typed : c.typed)
            CFileDialog::Answers().Push(dir.filePath(typed));
        CFileDialog::Answers().Push(std::nullopt); // a further dialog cancels
        CFileDialog save(false, c.ext, u"LOG1"_s, c.filters);
        const int nResult = save.DoModal();
        if (c.saved.isEmpty()) {
            EXPECT_EQ(nResult, IDCANCEL) << what;
        } else {
            EXPECT_EQ(nResult, IDOK) << what;
            EXPECT_EQ(save.GetPathName(), dir.filePath(c.saved)) << what;
        }
        std::vector<QString> expected;
        for (const QString& name : c.questions)
            expected.push_back(name + asked);
        EXPECT_EQ(messages.Texts(), expected) << what;
        for (unsigned type : messages.Types())
            EXPECT_EQ(type, MB_YESNO | MB_ICONEXCLAMATION) << what;
    }
    // The box itself keeps the file on Enter and Esc.
    const auto pAsk = CreateWarningBox(u"truck.log"_s + asked, MB_YESNO, title);
    EXPECT_EQ(pAsk->standardButtons(), QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(pAsk->defaultButton(), qobject_cast<QPushButton*>(pAsk->button(QMessageBox::No)));
    EXPECT_EQ(pAsk->escapeButton(), pAsk->button(QMessageBox::No));
    // A question whose No throws something away takes Enter as Yes.
    const auto pKeep = CreateWarningBox(u"Recover?"_s, MB_YESNO | MB_ENTERYES, title);
    EXPECT_EQ(pKeep->defaultButton(), qobject_cast<QPushButton*>(pKeep->button(QMessageBox::Yes)));
}

TEST(WaitCursor, ShowsQtsWaitCursorWhileItLives) {
    const auto keep = CWaitCursor::HookSeam().Replace({});
    InstallWaitCursor();
    {
        // The block ends the object's life before the last check. overrideCursor returns null when
        // no override is set, so that check shows the cursor was taken back.
        CWaitCursor wait;
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
