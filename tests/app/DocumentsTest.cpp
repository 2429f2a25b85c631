// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppFixture.h"

#include "data/ChangeScope.h"
#include "platform/ui/RecentFileList.h"
#include "platform/ui/StatusBar.h"

#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QStandardPaths>
#include <QSysInfo>
#include <QUrl>

#include <gmock/gmock.h>

#include <pwd.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using ::testing::ElementsAre;

namespace {

using Documents = AppTest;

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void AddTrip(CTresslinDoc& doc) {
    doc.m_tripList.AddTail(new CTrip("01/02/27", 1000, 1010, 10, ""));
    doc.SetModifiedFlag();
}

TEST_F(Documents, OpenOffersLogFilesAndOpensTheChosenOne) {
    Start();
    const QString path = SavedLog(u"car.log"_s);
    CFileDialog::Answers().Push(path);
    ActivateFrame();
    QTest::keyClick(&Frame(), Qt::Key_O, Qt::ControlModifier);
    // LastRequest now describes the Open dialog; the Save As request from SavedLog came before it.
    EXPECT_TRUE(CFileDialog::LastRequest().bOpen);
    EXPECT_EQ(CFileDialog::LastRequest().filters,
              QStringList({u"LOG Files (*.log)"_s, u"All Files (*.*)"_s}));
    ASSERT_NE(ActiveDoc(), nullptr);
    EXPECT_EQ(ActiveDoc()->GetTitle(), u"car.log"_s);
    EXPECT_EQ(ActiveDoc()->m_strMake, "Ford");
    EXPECT_FALSE(ActiveDoc()->IsModified());
}

TEST_F(Documents, SaveAsAddsTheExtensionToANameTypedWithout) {
    Start();
    ASSERT_NE(NewLog(), nullptr);
    CFileDialog::Answers().Push(home.Path(u"truck"_s));
    Frame().SendCommand(ID_FILE_SAVE); // a log never saved asks for a name
    EXPECT_FALSE(CFileDialog::LastRequest().bOpen);
    // The suggested name is the log's title, without an extension.
    EXPECT_EQ(CFileDialog::LastRequest().fileName, u"LOG1"_s);
    EXPECT_TRUE(QFileInfo::exists(home.Path(u"truck.log"_s)));
    EXPECT_FALSE(ActiveDoc()->IsModified());
    EXPECT_EQ(Active()->windowTitle(), u"truck.log"_s);
}

TEST_F(Documents, RecentFilesSurviveARestart) {
    Start();
    const QString first = SavedLog(u"first.log"_s);
    const QString second = SavedLog(u"second.log"_s);
    Stop();

    QFile settings(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                   u"/tresslin.ini"_s);
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(settings.readAll());
    EXPECT_TRUE(text.contains(u"[Recent File List]\nFile1="_s + second + u"\nFile2="_s + first))
        << text.toStdString();
    EXPECT_TRUE(text.contains(u"[Settings]\nPreviewPages=0"_s)) << text.toStdString();

    Start();
    const CRecentFileList& list = *app->GetRecentFileList();
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list[0], second);
    EXPECT_TRUE(Enabled(ID_FILE_MRU_FILE1 + 1));
    EXPECT_FALSE(Enabled(ID_FILE_MRU_FILE1 + 2));
    Frame().SendCommand(ID_FILE_MRU_FILE1 + 1);
    ASSERT_NE(ActiveDoc(), nullptr);
    EXPECT_EQ(ActiveDoc()->GetPathName(), first);
    EXPECT_EQ((*app->GetRecentFileList())[0], first);
}

// The settings file keeps an entry a line: such a name once came back with a blank and File > 1
// opened another file.
TEST_F(Documents, ARecentFileNamedWithAControlCharacterIsNotListed) {
    const QString settingsPath =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
        u"/tresslin.ini"_s;
    Start();
    const QString plain = SavedLog(u"a b.log"_s);
    for (const QString& name : {u"a\nb.log"_s, u"a\tb.log"_s,
                                u"a\x1b"
                                "b.log"_s,
                                u"a\u0085b.log"_s})
        SavedLog(name);
    ASSERT_EQ(app->GetRecentFileList()->GetCount(), 1);
    Stop();

    QFile settings(settingsPath);
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(settings.readAll());
    EXPECT_EQ(text.count(u"a b.log"_s), 1) << text.toStdString();
    settings.close();
    // One planted by hand is not listed either.
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly | QIODevice::Truncate));
    settings.write(
        (u"[Recent File List]\nFile1="_s + home.Path(u"a\tb.log"_s) + u"\nFile2="_s + plain + u'\n')
            .toUtf8());
    settings.close();

    Start();
    const CRecentFileList& list = *app->GetRecentFileList();
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list[0], plain);
}

TEST_F(Documents, ARecentFileThatIsGoneLeavesTheList) {
    Start();
    const QString path = SavedLog(u"gone.log"_s);
    // The file goes after SavedLog has put it at the head of the list, so ID_FILE_MRU_FILE1 is the
    // entry that leads nowhere.
    QFile::remove(path);
    Frame().SendCommand(ID_FILE_MRU_FILE1);
    EXPECT_EQ(OpenLogs(), 0u);
    ASSERT_EQ(messages->Texts().size(), 1u);
    EXPECT_TRUE(messages->Texts()[0].contains(u"Cannot find this file."_s));
    EXPECT_EQ(app->GetRecentFileList()->GetCount(), 0);
}

TEST_F(Documents, OpeningAnOpenLogShowsItsEarliestWindowEvenHidden) {
    Start();
    const QString path = SavedLog(u"car.log"_s);
    CDocument* pDoc = app->OpenDocumentFile(path);
    ASSERT_NE(pDoc, nullptr);
    CMDIChildWnd* pFirst = Active();
    CMDIChildWnd* pSecond = SecondWindow(pDoc, pFirst);
    ASSERT_NE(pSecond, nullptr);
    // Hiding the first window leaves the second as the active one, so its return below can only
    // come from the opening.
    pFirst->hide();
    Frame().UpdateFrame();
    EXPECT_EQ(Active(), pSecond);

    // The folder is written with a dot at its end, so the log must be recognised by the file meant
    // and not by the spelling of the path.
    EXPECT_EQ(app->OpenDocumentFile(QDir(home.Path(u"."_s)).filePath(u"car.log"_s)), pDoc);
    EXPECT_EQ(OpenLogs(), 1u);
    EXPECT_FALSE(pFirst->isHidden());
    EXPECT_EQ(Active(), pFirst);
}

TEST_F(Documents, ADroppedFileOpensAsALog) {
    Start();
    const QString path = SavedLog(u"dropped.log"_s);
    // The events hold only a pointer to the data, so it has to outlive both of them.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&Frame(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&Frame(), &drop);
    ASSERT_NE(ActiveDoc(), nullptr);
    EXPECT_EQ(ActiveDoc()->GetPathName(), path);
}

TEST_F(Documents, CloseAsksToSaveAModifiedLog) {
    Start();
    ASSERT_NE(NewLog(), nullptr);
    // Cancel keeps the log open and unsaved, which is why the next close asks the same question
    // again.
    messages->Answer(IDCANCEL);
    Frame().SendCommand(ID_FILE_CLOSE);
    EXPECT_EQ(OpenLogs(), 1u);
    messages->Answer(IDNO);
    Frame().SendCommand(ID_FILE_CLOSE);
    EXPECT_EQ(OpenLogs(), 0u);
    // A log that has no file yet is called Untitled here, although its window says LOG1. One with
    // a file is asked about by its full path.
    EXPECT_THAT(messages->Texts(),
                ElementsAre(u"Save Changes to Untitled?"_s, u"Save Changes to Untitled?"_s));

    // Yes saves first; the close box of the log window asks the same.
    ASSERT_NE(NewLog(), nullptr);
    messages->Clear();
    messages->Answer(IDYES);
    // Yes on a log without a file leads on to the Save As dialog, so a file name has to wait
    // behind the message answer.
    CFileDialog::Answers().Push(home.Path(u"kept.log"_s));
    Active()->close();
    EXPECT_EQ(OpenLogs(), 0u);
    EXPECT_THAT(messages->Texts(), ElementsAre(u"Save Changes to Untitled?"_s));
    EXPECT_TRUE(QFileInfo::exists(home.Path(u"kept.log"_s)));
}

TEST_F(Documents, ExitAsksForEachModifiedLogAndCancelKeepsAll) {
    Start();
    const QString path = SavedLog(u"car.log"_s);
    ASSERT_NE(app->OpenDocumentFile(path), nullptr);
    // A log just read from its file is unmodified and would not be asked about; the new one below
    // is modified already.
    ActiveDoc()->SetModifiedFlag();
    ASSERT_NE(NewLog(), nullptr);

    // No to the first question closes nothing yet. Cancel at the second keeps both logs, and the
    // next Exit asks about both again.
    messages->Answer(IDNO);
    messages->Answer(IDCANCEL);
    Frame().SendCommand(ID_APP_EXIT);
    EXPECT_THAT(messages->Texts(),
                ElementsAre(u"Save Changes to "_s + path + u'?', u"Save Changes to Untitled?"_s));
    EXPECT_EQ(OpenLogs(), 2u);
    EXPECT_TRUE(Frame().isVisible());

    messages->Clear();
    messages->Answer(IDNO);
    messages->Answer(IDNO);
    Frame().SendCommand(ID_APP_EXIT);
    EXPECT_EQ(messages->Texts().size(), 2u);
    EXPECT_EQ(OpenLogs(), 0u);
    EXPECT_FALSE(Frame().isVisible());
}

TEST_F(Documents, ALogOpenElsewhereOpensOnlyReadOnlyAndIsSavedUnderAnotherName) {
    Start();
    const QString path = SavedLog(u"car.log"_s);
    const QByteArray saved = Bytes(path);
    CTresslinDoc elsewhere; // the log's window in another instance
    ASSERT_TRUE(elsewhere.TakeLock(path));
    ASSERT_TRUE(elsewhere.OnOpenDocument(path));

    messages->Clear();
    messages->Answer(IDNO);
    EXPECT_EQ(app->OpenDocumentFile(path), nullptr);
    EXPECT_EQ(OpenLogs(), 0u);
    ASSERT_EQ(messages->Texts().size(), 1u);
    const QString& asked = messages->Texts()[0];
    EXPECT_TRUE(asked.startsWith(u"car.log is open in TRESSLIN elsewhere (%1 on %2 since "_s.arg(
        QString::fromLocal8Bit(::getpwuid(::geteuid())->pw_name), QSysInfo::machineHostName())))
        << asked.toStdString();
    EXPECT_TRUE(asked.endsWith(u"). Open it read-only?"_s)) << asked.toStdString();

    messages->Answer(IDYES);
    auto* pDoc = dynamic_cast<CTresslinDoc*>(app->OpenDocumentFile(path));
    ASSERT_NE(pDoc, nullptr);
    EXPECT_EQ(Active()->windowTitle(), u"car.log (read-only)"_s);
    AddTrip(*pDoc);
    messages->Clear();
    CFileDialog::Answers().Push(path); // the file it came from is refused, then asked again
    CFileDialog::Answers().Push(home.Path(u"copy.log"_s));
    Frame().SendCommand(ID_FILE_SAVE);
    EXPECT_THAT(messages->Texts(),
                ElementsAre(u"car.log is open read-only: please save it under another name."_s));
    EXPECT_EQ(Bytes(path), saved);
    EXPECT_FALSE(pDoc->IsModified());
    EXPECT_EQ(Active()->windowTitle(), u"copy.log"_s);
    // The new name is this window's now: another window opening it is asked.
    CTresslinDoc third;
    messages->Clear();
    messages->Answer(IDNO);
    EXPECT_FALSE(third.TakeLock(home.Path(u"copy.log"_s)));
    EXPECT_EQ(messages->Texts().size(), 1u);
}

TEST_F(Documents, ASaveAsksBeforeWritingOverALogAnotherProgramChanged) {
    Start();
    const QString path = SavedLog(u"car.log"_s);
    auto* pDoc = dynamic_cast<CTresslinDoc*>(app->OpenDocumentFile(path));
    ASSERT_NE(pDoc, nullptr);
    // A window on a shared folder that carries no locks: it reads and saves the log regardless.
    CTresslinDoc other;
    ASSERT_TRUE(other.OnOpenDocument(path));
    other.m_strModel = "theirs";
    ASSERT_TRUE(other.OnSaveDocument(path));
    const QByteArray theirs = Bytes(path);

    const QString asked =
        u"car.log was changed by another program since you opened it.\nSave your version over it?"_s;
    AddTrip(*pDoc);
    messages->Clear();
    messages->Answer(IDNO);
    Frame().SendCommand(ID_FILE_SAVE);
    EXPECT_THAT(messages->Texts(), ElementsAre(asked));
    EXPECT_EQ(Bytes(path), theirs);
    EXPECT_TRUE(pDoc->IsModified());

    messages->Clear();
    messages->Answer(IDYES);
    Frame().SendCommand(ID_FILE_SAVE);
    EXPECT_THAT(messages->Texts(), ElementsAre(asked));
    EXPECT_NE(Bytes(path), theirs);
    EXPECT_FALSE(pDoc->IsModified());

    // A file only touched, or saved again by this window, holds nothing of another's.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(60),
                                 QFileDevice::FileModificationTime));
    file.close();
    AddTrip(*pDoc);
    messages->Clear();
    Frame().SendCommand(ID_FILE_SAVE);
    AddTrip(*pDoc);
    Frame().SendCommand(ID_FILE_SAVE);
    EXPECT_TRUE(messages->Texts().empty());
    EXPECT_FALSE(pDoc->IsModified());
}

TEST_F(Documents, ALogChangedOnDiskIsOfferedAgainOrToldOnceWithUnsavedChanges) {
    Start();
    const QString path = SavedLog(u"car.log"_s);
    auto* pDoc = dynamic_cast<CTresslinDoc*>(app->OpenDocumentFile(path));
    ASSERT_NE(pDoc, nullptr);
    CTresslinDoc other; // saving as a window on a shared folder without locks would
    ASSERT_TRUE(other.OnOpenDocument(path));
    // It changes the log as TRESSLIN does, on record: no change outside to tell of.
    const auto saveOther = [&](const char* model) {
        {
            const CChangeScope scope(other, IDS_CHANGE_VEHICLE);
            other.m_strModel = model;
        }
        ASSERT_TRUE(other.OnSaveDocument(path));
    };

    messages->Clear();
    messages->Answer(IDYES);
    saveOther("first");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !messages->Texts().empty(); }, 30000));
    EXPECT_THAT(messages->Texts(),
                ElementsAre(u"car.log was changed by another program.\nReload it? You have made "
                            "no changes to it here."_s));
    EXPECT_EQ(pDoc->m_strModel, "first");
    EXPECT_FALSE(pDoc->IsModified());

    AddTrip(*pDoc);
    messages->Clear();
    const QString told = u"car.log was changed by another program; saving will ask before "
                         "writing over it."_s;
    saveOther("second");
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return Frame().GetStatusBar()->GetMessageText() == told; }, 30000));
    Frame().GetStatusBar()->SetMessageText(u"Ready"_s);
    saveOther("third");
    QTest::qWait(1000); // the watch settles within this, and says nothing more
    EXPECT_EQ(Frame().GetStatusBar()->GetMessageText(), u"Ready"_s);
    EXPECT_TRUE(messages->Texts().empty());
    EXPECT_EQ(pDoc->m_strModel, "first"); // the unsaved window keeps its own
}

} // namespace
