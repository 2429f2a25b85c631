// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppFixture.h"

#include "platform/core/Document.h"
#include "platform/core/RecoveryStore.h"
#include "platform/ui/RecoveryKeeper.h"
#include "platform/ui/StatusBar.h"
#include "resources/SearchDialogs.h"
#include "support/ExampleLog.h"

#include <QFile>
#include <QProcess>

#include <algorithm>

#include <sys/stat.h>
#include <unistd.h>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

namespace {

// The program as a user meets it after a crash: a log changed, its copy written, the program
// gone without closing anything, and a new start.
class Recovery : public AppTest {
protected:
    QString Folder() const { return home.Path(u"state/tresslin/recovery"_s); }
    QString CopyOf(const QString& path) const {
        return Folder() + u'/' + CRecoveryStore::KeyForPath(path) + u".log"_s;
    }
    // A change as the entry commands make one.
    static void Change(CTresslinDoc& doc, const char* make) {
        doc.m_strMake = make;
        doc.SetModifiedFlag();
    }
    bool WaitForCopy(const QString& copy) const {
        return QTest::qWaitFor([&] { return QFileInfo::exists(copy); }, 30000);
    }
    // Ends the program as a crash does: nothing is closed and nothing is asked.
    void Crash() {
        CDocument::SetWatcher(nullptr);
        app.reset();
    }
    // Starts again and answers the offers of the start (which come once the window is up).
    void Restart(int nAnswer) {
        Start();
        messages->Answer(nAnswer);
        app->OfferRecovery();
    }
    void WriteNow() const {
        app->GetRecovery()->WriteChanged();
        app->GetRecovery()->WaitForWriting();
    }
    // A saved log, open again and changed, its copy written, and the program crashed.
    QString CrashedWithChange(const char* make) {
        Start();
        const QString path = SavedLog(u"car.log"_s);
        auto* pDoc = dynamic_cast<CTresslinDoc*>(app->OpenDocumentFile(path));
        EXPECT_NE(pDoc, nullptr);
        if (pDoc)
            Change(*pDoc, make);
        WriteNow();
        EXPECT_TRUE(QFileInfo::exists(CopyOf(path)));
        Crash();
        return path;
    }
    // How the offers name the log at `path`.
    static QString Named(const QString& path) {
        return QFileInfo(path).fileName() + u" in "_s +
               QDir::toNativeSeparators(QFileInfo(path).absolutePath());
    }
    QString StatusText() const { return Frame().GetStatusBar()->GetMessageText(); }
    std::vector<QString> Offers() const {
        std::vector<QString> offers;
        for (const QString& text : messages->Texts()) {
            if (text.startsWith(u"TRESSLIN was not closed properly.\n"_s))
                offers.push_back(text);
        }
        return offers;
    }
};

TEST_F(Recovery, AChangeIsWrittenOfferedAndRecoveredAsTheModifiedLogWhichSaveThenClears) {
    Start();
    const QString path = SavedLog(u"car.log"_s);
    const QByteArray saved = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    CTresslinDoc* pDoc = dynamic_cast<CTresslinDoc*>(app->OpenDocumentFile(path));
    ASSERT_NE(pDoc, nullptr);
    Change(*pDoc, "Mazda");
    Change(*pDoc, "Volvo");
    ASSERT_TRUE(WaitForCopy(CopyOf(path)));
    EXPECT_EQ(pDoc->GetPathName(), path);
    EXPECT_EQ(pDoc->GetTitle(), u"car.log"_s);
    EXPECT_TRUE(pDoc->IsModified());
    EXPECT_EQ(QFileInfo(Folder()).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
              QFileDevice::Permissions());
    Crash();

    Restart(IDYES);
    ASSERT_EQ(Offers().size(), 1u);
    EXPECT_THAT(Offers()[0].toStdString(),
                StartsWith("TRESSLIN was not closed properly.\nRecover the changes made to " +
                           Named(path).toStdString() + " at "));
    EXPECT_THAT(Offers()[0].toStdString(), Not(HasSubstr("changed on disk")));
    // Enter at the offer recovers.
    const auto& texts = messages->Texts();
    const auto offer = std::find(texts.begin(), texts.end(), Offers()[0]) - texts.begin();
    EXPECT_EQ(messages->Types()[static_cast<std::size_t>(offer)] & MB_ENTERYES, MB_ENTERYES);
    ASSERT_NE(ActiveDoc(), nullptr);
    EXPECT_EQ(ActiveDoc()->m_strMake, "Volvo");
    EXPECT_EQ(ActiveDoc()->GetPathName(), path);
    EXPECT_TRUE(ActiveDoc()->IsModified());
    ASSERT_FALSE(ActiveDoc()->History().IsEmpty());
    EXPECT_EQ(ActiveDoc()->History().records.back().what, HistoryWhat::recovery);
    QFile log(path);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(log.readAll(), saved); // until the user saves

    Frame().SendCommand(ID_FILE_SAVE);
    EXPECT_FALSE(ActiveDoc()->IsModified());
    EXPECT_FALSE(QFileInfo::exists(CopyOf(path)));
}

TEST_F(Recovery, NoAtTheOpenOfTheLogRemovesTheCopyAndOpensTheLogAsSaved) {
    const QString path = CrashedWithChange("Volvo");
    // Started without OfferRecovery, so the one offer counted below comes from opening the log
    // itself.
    Start();
    messages->Answer(IDNO);
    CTresslinDoc* pDoc = dynamic_cast<CTresslinDoc*>(app->OpenDocumentFile(path));
    ASSERT_EQ(Offers().size(), 1u);
    ASSERT_NE(pDoc, nullptr);
    EXPECT_EQ(pDoc->m_strMake, "Ford");
    EXPECT_FALSE(pDoc->IsModified());
    EXPECT_FALSE(QFileInfo::exists(CopyOf(path)));
    // The whole folder must be empty, not just rid of the .log file: a copy also has a .where file
    // beside it.
    EXPECT_TRUE(QDir(Folder()).isEmpty());
}

TEST_F(Recovery, ACopyIsOfferedWheneverItDiffersFromItsLogAndSaysWhenTheLogChangedSince) {
    // The log touched after the crash, by another program or by hand: the copy still holds
    // the typed change.
    const QString path = CrashedWithChange("Volvo");
    QFile log(path);
    ASSERT_TRUE(log.open(QIODevice::ReadWrite));
    ASSERT_TRUE(log.setFileTime(QFileInfo(CopyOf(path)).lastModified().addSecs(5),
                                QFileDevice::FileModificationTime));
    log.close();
    Restart(IDYES);
    ASSERT_EQ(Offers().size(), 1u);
    EXPECT_THAT(Offers()[0].toStdString(), HasSubstr("\nThe log was changed on disk at "));
    EXPECT_THAT(Offers()[0].toStdString(), EndsWith(", after this copy was made."));
    ASSERT_NE(ActiveDoc(), nullptr);
    EXPECT_EQ(ActiveDoc()->m_strMake, "Volvo");
    Crash();

    // A copy that holds just what the log holds gives nothing back; closing the log removes it.
    const QString same = CrashedWithChange("Ford");
    Restart(IDYES);
    ASSERT_NE(app->OpenDocumentFile(same), nullptr);
    EXPECT_TRUE(Offers().empty());
    Frame().SendCommand(ID_FILE_CLOSE);
    EXPECT_FALSE(QFileInfo::exists(CopyOf(same)));
}

TEST_F(Recovery, ClosingWithoutSavingRemovesTheCopy) {
    Start();
    const QString path = SavedLog(u"car.log"_s);
    // The change leaves the log modified, so closing it asks about saving; the No prepared below
    // throws the change away, and its copy with it.
    Change(*dynamic_cast<CTresslinDoc*>(app->OpenDocumentFile(path)), "Volvo");
    WriteNow();
    ASSERT_TRUE(QFileInfo::exists(CopyOf(path)));
    messages->Answer(IDNO);
    Frame().SendCommand(ID_FILE_CLOSE);
    ASSERT_THAT(messages->Texts().back().toStdString(), HasSubstr("Save Changes to"));
    EXPECT_EQ(OpenLogs(), 0u);
    EXPECT_TRUE(QDir(Folder()).isEmpty());
}

// The copy is written on the keeper's own thread: a close or a save while it is being written
// waits for it, and then removes it.
TEST_F(Recovery, AClosingOrSaveWhileTheCopyIsWrittenWaitsForItAndRemovesIt) {
    for (const unsigned nCommand : {ID_FILE_CLOSE, ID_FILE_SAVE}) {
        Start();
        const QString path = SavedLog(u"car.log"_s);
        auto* pDoc = dynamic_cast<CTresslinDoc*>(app->OpenDocumentFile(path));
        ASSERT_NE(pDoc, nullptr);
        Change(*pDoc, "Mazda");
        app->GetRecovery()->WriteChanged();
        Change(*pDoc, "Volvo");
        app->GetRecovery()->WriteChanged();
        if (nCommand == ID_FILE_CLOSE)
            messages->Answer(IDNO);
        Frame().SendCommand(nCommand);
        app->GetRecovery()->WaitForWriting();
        EXPECT_TRUE(QDir(Folder()).isEmpty()) << nCommand;
        app.reset();
    }
}

// Of copies asked for faster than they are written, the one on disk at the end is the newest.
TEST_F(Recovery, TheCopyOnDiskIsTheNewest) {
    Start();
    const QString path = SavedLog(u"car.log"_s);
    auto* pDoc = dynamic_cast<CTresslinDoc*>(app->OpenDocumentFile(path));
    ASSERT_NE(pDoc, nullptr);
    for (const char* make : {"Mazda", "Saab", "Volvo"}) {
        Change(*pDoc, make);
        app->GetRecovery()->WriteChanged();
    }
    app->GetRecovery()->WaitForWriting();
    QFile copy(CopyOf(path));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), CRecoveryStore::Serialized(*pDoc));
}

TEST_F(Recovery, ANewLogIsRecoveredUnderItsTitleUnlessARunningInstanceHoldsIt) {
    Start();
    CTresslinDoc* pDoc = NewLog(u"Saab"_s);
    ASSERT_NE(pDoc, nullptr);
    WriteNow(); // a new log is modified from the start
    Crash();
    const QStringList copies = QDir(Folder()).entryList({u"untitled-*.log"_s});
    ASSERT_EQ(copies.size(), 1);
    // Cuts off ".log", four characters, which leaves the key the store knows the copy by.
    const QString key = copies[0].chopped(4);
    {
        // A second store on the same folder plays the other running instance. Prepare returns an
        // empty text when the folder can be used, and the hold on the key must last through the
        // whole restart inside this block. At the closing brace the hold ends, so the next Restart
        // finds the same copy free and offers it.
        CRecoveryStore other(Folder());
        ASSERT_TRUE(other.Prepare().isEmpty());
        const CRecoveryStore::Hold running = other.Take(key, false);
        ASSERT_TRUE(running.IsHeld());
        Restart(IDYES);
        EXPECT_TRUE(Offers().empty());
        EXPECT_EQ(OpenLogs(), 0u);
        Crash();
    }

    Restart(IDYES);
    ASSERT_EQ(Offers().size(), 1u);
    EXPECT_THAT(Offers()[0].toStdString(), HasSubstr("Recover the changes made to LOG1 at "));
    ASSERT_NE(ActiveDoc(), nullptr);
    EXPECT_EQ(ActiveDoc()->m_strMake, "Saab");
    EXPECT_TRUE(ActiveDoc()->GetPathName().isEmpty());
    EXPECT_TRUE(ActiveDoc()->IsModified());
    EXPECT_EQ(ActiveDoc()->GetTitle(), u"LOG1"_s);
    // Still kept while it is open, under the same name.
    WriteNow();
    // The list must equal the one from before the crash: a recovered log goes on under its old key
    // and does not start a second untitled copy.
    EXPECT_EQ(QDir(Folder()).entryList({u"*.log"_s}), copies);
}

TEST_F(Recovery, ADamagedCopyIsSaidSoAndKeptAsideAndTheLogOpensAsSaved) {
    const QString path = CrashedWithChange("Volvo");
    QFile copy(CopyOf(path));
    ASSERT_TRUE(copy.open(QIODevice::ReadWrite));
    // Cut inside the lists, before the block that carries the log's history.
    const qsizetype nBlock = copy.readAll().indexOf("TRSLNEXT");
    ASSERT_GT(nBlock, 3);
    ASSERT_TRUE(copy.resize(nBlock - 3));
    copy.close();
    Restart(IDYES);
    ASSERT_EQ(Offers().size(), 1u);
    ASSERT_THAT(messages->Texts().back().toStdString(),
                HasSubstr("The recovery copy of car.log is damaged, so it was not opened."));
    const QStringList aside = QDir(Folder()).entryList({u"*.damaged-*.log"_s});
    ASSERT_EQ(aside.size(), 1);
    EXPECT_THAT(messages->Texts().back().toStdString(), HasSubstr(aside[0].toStdString()));
    EXPECT_FALSE(QFileInfo::exists(CopyOf(path)));
    ASSERT_NE(ActiveDoc(), nullptr);
    EXPECT_EQ(ActiveDoc()->m_strMake, "Ford");
    EXPECT_FALSE(ActiveDoc()->IsModified());
    Frame().SendCommand(ID_FILE_CLOSE);
    Stop();
    Restart(IDYES);
    EXPECT_TRUE(Offers().empty());
}

// A folder or a copy that someone else could have put there is neither read nor written.
TEST_F(Recovery, ACopyOrFolderOfAnotherUserALinkOrALooseFolderIsNotUsed) {
    const uid_t other = 65534; // nobody
    struct Case {
        const char* name;
        bool bNeedsRoot; // only root gives a file away
        std::function<void(const QString& folder, const QString& copy)> plant;
        const char* status;
    };
    // What is wrong with the folder turns the copies off as a whole; what is wrong with one copy
    // or its sidecar stops the writing of that copy. The status text of each case tells the two
    // apart.
    const std::vector<Case> cases = {
        {"folder open to others", false,
         [](const QString& folder, const QString&) {
             ASSERT_TRUE(QFile::setPermissions(folder, QFile::permissions(folder) |
                                                           QFileDevice::ReadOther |
                                                           QFileDevice::ExeOther));
         },
         "Recovery copies are off"},
        {"folder is a link", false,
         [](const QString& folder, const QString&) {
             // The link leads to the real folder with its good contents, so being a link is the
             // one thing there is to refuse.
             ASSERT_TRUE(QDir().rename(folder, folder + u"-real"_s));
             ASSERT_TRUE(QFile::link(folder + u"-real"_s, folder));
         },
         "Recovery copies are off"},
        {"folder of another user", true,
         [other](const QString& folder, const QString&) {
             ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), other, other), 0);
         },
         "Recovery copies are off"},
        {"copy is a link", false,
         [](const QString&, const QString& copy) {
             ASSERT_TRUE(QFile::rename(copy, copy + u".kept"_s));
             ASSERT_TRUE(QFile::link(copy + u".kept"_s, copy));
         },
         "could not be written"},
        {"sidecar is a link", false,
         [](const QString&, const QString& copy) {
             // The sidecar shares the name of the copy with another ending: "x.log" has "x.where".
             const QString sidecar = copy.chopped(4) + u".where"_s;
             ASSERT_TRUE(QFile::rename(sidecar, sidecar + u".kept"_s));
             ASSERT_TRUE(QFile::link(sidecar + u".kept"_s, sidecar));
         },
         "could not be written"},
        {"copy of another user", true,
         [other](const QString&, const QString& copy) {
             ASSERT_EQ(::chown(QFile::encodeName(copy).constData(), other, other), 0);
         },
         "could not be written"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without root the chown would fail, so these cases are passed over.
        if (c.bNeedsRoot && ::geteuid() != 0)
            continue;
        const QString path = CrashedWithChange("Volvo");
        const QString copy = CopyOf(path);
        c.plant(Folder(), copy);
        // Read after the planting, through a link where there is one, so the comparison below also
        // notices a write that went through the link.
        const QByteArray planted = [&] {
            QFile file(copy);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();

        Restart(IDYES);
        auto* pDoc = dynamic_cast<CTresslinDoc*>(app->OpenDocumentFile(path));
        ASSERT_NE(pDoc, nullptr);
        EXPECT_TRUE(Offers().empty());
        EXPECT_EQ(pDoc->m_strMake, "Ford");
        Change(*pDoc, "Saab");
        WriteNow();
        EXPECT_THAT(StatusText().toStdString(), HasSubstr(c.status));
        QFile after(copy);
        EXPECT_EQ(after.open(QIODevice::ReadOnly) ? after.readAll() : QByteArray(), planted);
        // Said once, not at every writing.
        Frame().GetStatusBar()->SetMessageText(u"Ready"_s);
        // A further change gives the second writing something to do; Ready must stay in the status
        // bar although the copy still cannot be written.
        Change(*pDoc, "Fiat");
        WriteNow();
        EXPECT_EQ(StatusText(), u"Ready"_s);

        Crash();
        // The next case uses the same log name and so the same key. Removing the state folder
        // takes the planted links and renamed files with it.
        QDir(home.Path(u"state"_s)).removeRecursively();
        QFile::remove(path);
    }
}

// The program killed as a crash or a power cut would end it, a second after a change.
TEST_F(Recovery, AKilledProgramLeavesACopyThatTheNextStartRecovers) {
    Start();
    const QString path = SavedLog(u"car.log"_s);
    // This run served to make the saved log; it ends before the child opens the same file.
    Stop();

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    child.setProcessEnvironment(env); // the test's home, state and runtime folders
    child.start(QStringLiteral(RECOVERY_CHILD), {path});
    ASSERT_TRUE(child.waitForStarted());
    // The result is kept and asserted after the kill, so a copy that never came does not leave the
    // child running, and its error output can be shown.
    const bool bWritten = WaitForCopy(CopyOf(path));
    child.kill(); // SIGKILL: nothing runs after it
    ASSERT_TRUE(child.waitForFinished());
    ASSERT_TRUE(bWritten) << child.readAllStandardError().toStdString();
    // Shows that the child was ended by the signal and had not left by itself, which could have
    // tidied up the copy.
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);

    Restart(IDYES);
    ASSERT_EQ(Offers().size(), 1u);
    ASSERT_NE(ActiveDoc(), nullptr);
    EXPECT_EQ(ActiveDoc()->GetPathName(), path);
    EXPECT_TRUE(ActiveDoc()->IsModified());
    ASSERT_EQ(ActiveDoc()->m_tripList.GetCount(), 1);
    EXPECT_EQ(static_cast<const CTrip*>(ActiveDoc()->m_tripList.GetHead())->m_strMemo, "Depot");
    EXPECT_EQ(ActiveDoc()->m_lLastMileage, 1042);
}

TEST_F(Recovery, AChangeInsideADialogThatStaysOpenGetsItsCopyMeanwhile) {
    Start();
    const QString path = SavedLog(u"car.log"_s);
    ASSERT_NE(app->OpenDocumentFile(path), nullptr);
    bool bCopied = false;
    script
        .Then([](DialogUser& user) {
            Activate(user);
            user.Fill(IDC_AMOUNT, u"12"_s);
            user.Choose(IDC_CATEGORY, u"Tires"_s);
            user.Fill(IDC_EXPDATE, u"01/05/27"_s);
            user.Click(IDC_ADD);
        })
        .Then([&](DialogUser& user) {
            bCopied = WaitForCopy(CopyOf(path));
            user.Esc();
        });
    Frame().SendCommand(ID_EXPENSE_ENTRY);
    EXPECT_TRUE(bCopied);
    Frame().SendCommand(ID_FILE_SAVE);
    ASSERT_FALSE(QFileInfo::exists(CopyOf(path)));

    bCopied = false;
    script.Then([&](DialogUser& user) {
        Activate(user);
        user.Fill(IDC_SEARCHDATE, u"01/05/27"_s);
        user.Click(IDC_SEARCH);
        user.Fill(IDC_AMOUNT, u"13"_s);
        user.Click(IDC_UPDATE);
        bCopied = WaitForCopy(CopyOf(path));
        user.Click(IDOK);
    });
    Frame().SendCommand(ID_EXPENSE_LOG); // search and edit is the expense list's command
    Frame().SendCommand(ID_SEARCH_EXPENSES);
    EXPECT_TRUE(bCopied);
    EXPECT_TRUE(ActiveDoc()->IsModified());
}

// What is no log, or more than a recovery copy can be, is opened only as far as that is safe.
TEST_F(Recovery, FilesThatAreNoWholeLogAndOversizedCopiesAreBounded) {
    const QString damaged = u"%1\nThis log is damaged: only the entries before the damage could be "
                            "read. It is opened read-only: saving it asks for another name, and "
                            "this file stays as it is."_s;
    const auto put = [](const QString& file, const QByteArray& bytes) {
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return file;
    };
    struct Case {
        const char* name;
        std::function<QString()> plant; // the file then opened as a log
        QString message;                // %1: its path
        const char* title;              // of its window; null when nothing opens
    };
    const QByteArray bigCopy(CRecoveryStore::kMaxCopyBytes + 1, 'x');
    const Case cases[] = {
        {"a FIFO",
         [&] {
             QString fifo = home.Path(u"pipe.log"_s);
             EXPECT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
             return fifo;
         },
         u"%1 is not a regular file."_s, nullptr},
        {"a device", [] { return u"/dev/zero"_s; }, u"%1 is not a regular file."_s, nullptr},
        {"a text file of another program",
         [&] { return put(home.Path(u"notes.log"_s), "12:00 started\n12:01 stopped\n"); }, damaged,
         "notes.log (damaged, read-only)"},
        {"a cut log", [&] { return put(home.Path(u"cut.log"_s), ExampleBytes().left(0x104)); },
         damaged, "cut.log (damaged, read-only)"},
        {"the older layout, read whole",
         [&] { return put(home.Path(u"old.log"_s), ExampleOlderBytes()); },
         {},
         "old.log"},
        {"an oversized recovery copy",
         [&] {
             QString log = put(home.Path(u"big.log"_s), ExampleBytes());
             const QString key = CRecoveryStore::KeyForPath(log);
             put(Folder() + u'/' + key + u".where"_s, "log\n" + QFile::encodeName(log));
             put(Folder() + u'/' + key + u".log"_s, bigCopy);
             return log;
         },
         {},
         "big.log"},
        {"an oversized sidecar",
         [&] {
             QString log = put(home.Path(u"side.log"_s), ExampleBytes());
             const QString key = CRecoveryStore::KeyForPath(log);
             put(Folder() + u'/' + key + u".where"_s,
                 "log\n" + QFile::encodeName(log) +
                     QByteArray(CRecoveryStore::kMaxSidecarBytes, '/'));
             put(Folder() + u'/' + key + u".log"_s, ExampleBytes());
             return log;
         },
         {},
         "side.log"},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = c.plant();
        const QByteArray before = [&] {
            QFile in(path);
            return QFileInfo(path).isFile() && in.open(QIODevice::ReadOnly) ? in.readAll()
                                                                            : QByteArray();
        }();
        messages->Clear();
        app->OfferRecovery();
        CDocument* pDoc = app->OpenDocumentFile(path);
        EXPECT_TRUE(Offers().empty());
        if (c.message.isEmpty())
            EXPECT_TRUE(messages->Texts().empty());
        else
            EXPECT_EQ(messages->Texts(), std::vector<QString>{c.message.arg(path)});
        if (!c.title) {
            EXPECT_EQ(pDoc, nullptr);
            continue;
        }
        ASSERT_NE(pDoc, nullptr);
        EXPECT_EQ(Active()->windowTitle(), QString::fromUtf8(c.title));
        if (pDoc->IsReadOnly()) {
            // Save goes to Save As, which refuses the file it came from.
            messages->Clear();
            CFileDialog::Answers().Push(path);
            CFileDialog::Answers().Push(std::nullopt); // asked again: Cancel
            Frame().SendCommand(ID_FILE_SAVE);
            EXPECT_EQ(messages->Texts().size(), 1u);
            EXPECT_TRUE(pDoc->IsReadOnly());
            QFile after(path);
            ASSERT_TRUE(after.open(QIODevice::ReadOnly));
            EXPECT_EQ(after.readAll(), before);
        }
        Frame().SendCommand(ID_FILE_CLOSE);
    }
    // The oversized ones are set aside, unread and never offered again.
    EXPECT_EQ(QDir(Folder()).entryList({u"*.damaged-*.log"_s}).size(), 2);
    for (const QString& sidecar : QDir(Folder()).entryList({u"*.where"_s}))
        EXPECT_TRUE(sidecar.contains(u".damaged-"_s)) << sidecar.toStdString();
}

} // namespace
