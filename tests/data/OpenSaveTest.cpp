// SPDX-License-Identifier: GPL-3.0-or-later
#include "OpenSaveFixture.h"

#include "platform/core/ProcessStart.h"

#include <sys/resource.h>

namespace {

TEST_F(OpenSaveTest, SaveWritesTheLogAndOpenReadsItBack) {
    const QString path = Path(QStringLiteral("van.log"));
    // Declared before the hook, whose lambda writes to it by reference, so that it is destroyed
    // after it.
    std::vector<bool> waits;
    const auto hook = CWaitCursor::HookSeam().Replace([&](bool on) { waits.push_back(on); });
    ASSERT_TRUE(SaveExample(path));
    EXPECT_FALSE(m_stillModified);
    EXPECT_EQ(ReadAll(path), ExampleBytes());
    // Exactly one switch on and one off, looked at before the open below so that only the save
    // counts.
    EXPECT_EQ(waits, (std::vector<bool>{true, false}));
    ExpectOnly(m_dir.path(), {QStringLiteral("van.log")});

    CTresslinDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(path));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.GetPathName(), path);
    EXPECT_EQ(doc.GetTitle(), QStringLiteral("van.log"));
    EXPECT_EQ(doc.m_tripList.GetCount(), 2);
    // The padding comes from the "$%10.2f" in FillExample: five spaces and "25.00" fill the ten
    // places. The text must come back unchanged.
    EXPECT_EQ(doc.m_strExpenseTotal, "$     25.00");
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(OpenSaveTest, OpenFailuresShowTheirMessage) {
    // A regular file, which the case "plain.log/x.log" then uses as if it were a folder. That
    // reads as a file not found, just like a missing folder, whereas opening an existing folder is
    // reported as unreadable.
    WriteAll(Path(QStringLiteral("plain.log")), ExampleBytes());
    QDir(m_dir.path()).mkdir(QStringLiteral("folder.log"));
    QByteArray noOlder = ExampleBytes();
    noOlder[0x89] = 9; // bad index, and no older layout either
    WriteAll(Path(QStringLiteral("bad.log")), noOlder);
    const struct {
        QString path;
        QString message;
    } cases[] = {
        {Path(QStringLiteral("missing.log")), CannotFind(Path(QStringLiteral("missing.log")))},
        {Path(QStringLiteral("nodir/x.log")), CannotFind(Path(QStringLiteral("nodir/x.log")))},
        {Path(QStringLiteral("plain.log/x.log")),
         CannotFind(Path(QStringLiteral("plain.log/x.log")))},
        {Path(QStringLiteral("folder.log")), CannotRead(Path(QStringLiteral("folder.log")))},
        {Path(QStringLiteral("bad.log")), kFormat},
    };
    for (const auto& c : cases) {
        messages.Clear();
        CTresslinDoc doc;
        EXPECT_FALSE(doc.OnOpenDocument(c.path)) << c.path.toStdString();
        EXPECT_EQ(Messages(), QStringList{c.message}) << c.path.toStdString();
        EXPECT_TRUE(doc.m_tripList.IsEmpty()); // emptied after the failed reading
        // The document must not take on the name of a file it could not open.
        EXPECT_TRUE(doc.GetPathName().isEmpty());
    }
}

TEST_F(OpenSaveTest, ADamagedLogOpensWithWhatCouldBeReadAndSaysSo) {
    const QString path = Path(QStringLiteral("cut.log"));
    WriteAll(path, ExampleBytes().left(0x104));
    CTresslinDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(path));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(Messages(), QStringList{path + QStringLiteral("\nThis log is damaged: only the "
                                                            "entries before the damage could be "
                                                            "read. It is opened read-only: saving "
                                                            "it asks for another name, and this "
                                                            "file stays as it is.")});
    EXPECT_EQ(doc.GetAccess(), CDocument::Access::readOnlyIncomplete);
    EXPECT_EQ(doc.m_tripList.GetCount(), 2);
    EXPECT_EQ(doc.m_maintList.GetCount(), 1);
    EXPECT_TRUE(doc.m_expenseList.IsEmpty());
}

TEST_F(OpenSaveTest, SaveFailuresLeaveTheOldFileWholeAndTheLogModified) {
    QDir(m_dir.path()).mkdir(QStringLiteral("folder.log"));
    const struct {
        QString path;
        QString message;
    } cases[] = {
        {Path(QStringLiteral("folder.log")), CannotWrite(Path(QStringLiteral("folder.log")))},
        {Path(QStringLiteral("nodir/x.log")), CannotFind(Path(QStringLiteral("nodir/x.log")))},
    };
    for (const auto& c : cases) {
        messages.Clear();
        EXPECT_FALSE(SaveExample(c.path));
        EXPECT_TRUE(m_stillModified);
        EXPECT_EQ(Messages(), QStringList{c.message});
    }
    // Also shows that the save did not create the missing folder "nodir".
    ExpectOnly(m_dir.path(), {QStringLiteral("folder.log")});
}

TEST_F(OpenSaveTest, ALogPastTheIndexLimitIsNotSaved) {
    const QString path = Path(QStringLiteral("big.log"));
    WriteAll(path, kOldBytes);
    CTresslinDoc doc;
    // Trip i runs from i to i + 1, so the entries themselves are in order and it is their number
    // that stops the save. The message is therefore the one for the format and not one about the
    // disk.
    for (int i = 0; i < 32765; ++i)
        doc.m_tripList.AddTail(new CTrip("01/01/95", i, i + 1, 1, ""));
    doc.SetModifiedFlag();
    EXPECT_FALSE(doc.OnSaveDocument(path));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(Messages(), QStringList{kFormat});
    EXPECT_EQ(ReadAll(path), kOldBytes);
    ExpectOnly(m_dir.path(), {QStringLiteral("big.log")});
}

TEST_F(OpenSaveTest, AStepFailingOnTheWayLeavesTheOldFileWhole) {
    // Saving the example: a flush when the log starts, one write and a flush when it ends,
    // then the commit's flush, the file's sync, the rename and the folder's sync. Each with an
    // unnamed temporary file and with a named one.
    using L = CFailingLayer;
    const QString path = Path(QStringLiteral("van.log"));
    // The number picks which call of that step fails. For flush, 1 is the start of the log, 2 its
    // end and 3 the commit. Sync 2, the folder's, is missing here because the new file is already
    // in place by then. ENOSPC and EDQUOT both read as a full disk; a rename refused with EACCES
    // reads as no permission to write, other errors as unexpected.
    const struct {
        L::Step step;
        int n;
        int err;
        QString message;
    } cases[] = {
        {L::write, 1, EIO, WriteError(path)},      {L::write, 1, ENOSPC, kDiskFull},
        {L::flush, 1, EIO, WriteError(path)},      {L::flush, 2, EDQUOT, kDiskFull},
        {L::flush, 3, EIO, WriteError(path)},      {L::sync, 1, EIO, WriteError(path)},
        {L::rename, 1, EACCES, CannotWrite(path)}, {L::rename, 1, EXDEV, WriteError(path)},
    };
    for (const bool named : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << "named " << named << ", step " << c.step << " #" << c.n);
            // Put back for each row, so that the check below cannot pass or fail because of an
            // earlier one.
            WriteAll(path, kOldBytes);
            messages.Clear();
            // A new layer for each row, so that its count of steps starts afresh.
            const auto layer = CDocument::FileLayerSeam().Replace(
                std::make_shared<CFailingLayer>(c.step, c.n, c.err, named));
            EXPECT_FALSE(SaveExample(path));
            EXPECT_TRUE(m_stillModified);
            EXPECT_EQ(Messages(), QStringList{c.message});
            EXPECT_EQ(ReadAll(path), kOldBytes);
            ExpectOnly(m_dir.path(), {QStringLiteral("van.log")});
        }
    }
}

TEST_F(OpenSaveTest, AnyFileIsSavedWholeOrNotAtAllWithALogsMessages) {
    // A CSV or a PDF file: its bytes in one write, then the commit's flush, the file's sync,
    // the rename and the folder's sync.
    using L = CFailingLayer;
    const QString path = Path(QStringLiteral("trips.csv"));
    const QByteArray bytes = "Date\r\n01/01/95\r\n";
    // Flush 1 is already the commit's here, where a log has two flushes before it.
    const struct {
        L::Step step;
        int n;
        int err;
        QString message;
    } cases[] = {
        {L::write, 1, ENOSPC, kDiskFull},        {L::flush, 1, EIO, WriteError(path)},
        {L::sync, 1, EIO, WriteError(path)},     {L::rename, 1, EACCES, CannotWrite(path)},
        {L::rename, 1, EXDEV, WriteError(path)},
    };
    for (const bool named : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << "named " << named << ", step " << c.step << " #" << c.n);
            WriteAll(path, kOldBytes);
            messages.Clear();
            {
                // The block ends the failing layer's life before the working one below is put in.
                const auto failing = CDocument::FileLayerSeam().Replace(
                    std::make_shared<CFailingLayer>(c.step, c.n, c.err, named));
                EXPECT_FALSE(CDocument::SaveFile(path, bytes));
            }
            EXPECT_EQ(Messages(), QStringList{c.message});
            EXPECT_EQ(ReadAll(path), kOldBytes);
            ExpectOnly(m_dir.path(), {QStringLiteral("trips.csv")});
        }
        {
            // With a working layer the same call must replace the old bytes, for both kinds of
            // temporary file. This shows that the failures above came from the injected step.
            const auto layer =
                CDocument::FileLayerSeam().Replace(std::make_shared<CTestLayer>(named));
            EXPECT_TRUE(CDocument::SaveFile(path, bytes));
        }
        EXPECT_EQ(ReadAll(path), bytes);
    }
}

// The folder's sync follows the rename, so the old file is already gone when it fails. The save
// still reports failure and the log stays modified, because the rename may not survive a crash.
TEST_F(OpenSaveTest, AFailedFolderSyncIsReportedThoughTheNewFileIsInPlace) {
    const QString path = Path(QStringLiteral("van.log"));
    WriteAll(path, kOldBytes);
    // The second sync of a save is the folder's; the first is the file's own.
    const auto layer = CDocument::FileLayerSeam().Replace(
        std::make_shared<CFailingLayer>(CFailingLayer::sync, 2, EIO));
    EXPECT_FALSE(SaveExample(path));
    EXPECT_TRUE(m_stillModified);
    EXPECT_EQ(Messages(), QStringList{WriteError(path)});
    EXPECT_EQ(ReadAll(path), ExampleBytes());
}

// Three refusals are kept apart: a read-only file in a writable folder, a writable file in a
// read-only folder, and a file nobody may read. The first needs a check of the file's own mode,
// since a rename over it asks only for write permission on the folder.
TEST_F(OpenSaveTest, WithoutPermissionTheMessageSaysSo) {
    const QString roFile = Path(QStringLiteral("ro.log"));
    const QString roFolder = Path(QStringLiteral("ro/van.log"));
    const QString noRead = Path(QStringLiteral("secret.log"));
    QDir(m_dir.path()).mkdir(QStringLiteral("ro"));
    // Written before the modes change, as an ordinary user could not write them afterwards.
    for (const QString& path : {roFile, roFolder, noRead})
        WriteAll(path, kOldBytes);
    ::chmod(QFile::encodeName(roFile).constData(), 0444);
    ::chmod(QFile::encodeName(roFolder).constData(), 0666);
    ::chmod(QFile::encodeName(Path(QStringLiteral("ro"))).constData(), 0555);
    ::chmod(QFile::encodeName(noRead).constData(), 0000);

    // The report starts with the result and the modified flag, so "0 1 " means a failed save of a
    // log still modified. The messages have to travel in the text too, because the child records
    // them in its own copy of the memory.
    const auto save = [this](const QString& path, bool dropPrivileges) {
        return InChild([this, path] { return SaveReport(path); }, dropPrivileges);
    };
    // The mode decides for root too, whom the system lets write anything.
    EXPECT_EQ(save(roFile, false), QStringLiteral("0 1 ") + CannotWrite(roFile));
    // Privileges are dropped only if the test runs as root; otherwise this repeats the case above.
    EXPECT_EQ(save(roFile, true), QStringLiteral("0 1 ") + CannotWrite(roFile));
    EXPECT_EQ(save(roFolder, true), QStringLiteral("0 1 ") + CannotWrite(roFolder));
    EXPECT_EQ(InChild([this, noRead] {
                  CTresslinDoc doc;
                  const bool opened = doc.OnOpenDocument(noRead);
                  return QStringLiteral("%1 ").arg(opened) + Messages().join(u'|');
              }),
              QStringLiteral("0 ") + CannotRead(noRead));
    // The unreadable file is left out, since an ordinary user could not read it back here either.
    for (const QString& path : {roFile, roFolder})
        EXPECT_EQ(ReadAll(path), kOldBytes);
    // The folder becomes writable again after this check, so that the temporary folder can be
    // removed with its contents.
    ExpectOnly(Path(QStringLiteral("ro")), {QStringLiteral("van.log")});
    ::chmod(QFile::encodeName(Path(QStringLiteral("ro"))).constData(), 0755);
}

TEST_F(OpenSaveTest, AFileSizeLimitFailsTheSaveAsAFullDisk) {
    const QString path = Path(QStringLiteral("van.log"));
    WriteAll(path, kOldBytes);
    // Needs a child because the limit stays with the process, and an ordinary user cannot raise a
    // lowered hard limit again. Privileges are kept, as the limit binds root too.
    const QString result = InChild(
        [this, path] {
            // Comes before the limit is set. Writing past it raises SIGXFSZ, whose default action
            // ends the process; the child would then give "<child failed>" instead of a report.
            AfxStartProcess();
            const rlimit limit{100, 100}; // the example log is 262 bytes
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
                return QStringLiteral("<no limit>");
            return SaveReport(path);
        },
        false);
    EXPECT_EQ(result, QStringLiteral("0 1 ") + kDiskFull);
    EXPECT_EQ(ReadAll(path), kOldBytes);
    ExpectOnly(m_dir.path(), {QStringLiteral("van.log")});
}

// Closing is allowed if nothing changed, if the answer is no, or if the answer is yes and the save
// succeeds. A cancelled or missing prompt, a failed save and a cancel all keep the log open.
TEST_F(OpenSaveTest, ClosingAModifiedLogAsksFirst) {
    const QString path = Path(QStringLiteral("van.log"));
    const QString other = Path(QStringLiteral("other.log"));
    const QString badPath = Path(QStringLiteral("nodir/x.log"));
    const struct {
        const char* name;
        bool modified;
        QString path;
        std::deque<int> answers;
        QString prompted; // what the save-as prompt answers; null: no prompt installed
        bool mayClose;
        QStringList messages;
        // Empty where no file may be written.
        QString savedTo;
    } cases[] = {
        {"unmodified", false, path, {}, {}, true, {}, {}},
        {"yes", true, path, {IDYES}, {}, true, {Ask(path)}, path},
        {"yes, untitled", true, {}, {IDYES}, other, true, {Ask(QStringLiteral("Untitled"))}, other},
        {"yes, untitled, prompt cancelled",
         true,
         {},
         {IDYES},
         QStringLiteral(""),
         false,
         {Ask(QStringLiteral("Untitled"))},
         {}},
        {"yes, untitled, no prompt",
         true,
         {},
         {IDYES},
         {},
         false,
         {Ask(QStringLiteral("Untitled"))},
         {}},
        {"yes, save fails",
         true,
         badPath,
         {IDYES},
         {},
         false,
         {Ask(badPath), CannotFind(badPath)},
         {}},
        {"no", true, path, {IDNO}, {}, true, {Ask(path)}, {}},
        {"cancel", true, path, {IDCANCEL}, {}, false, {Ask(path)}, {}},
    };
    for (const auto& c : cases) {
        // Both files go before each row, so that finding one afterwards means this row wrote it.
        QFile::remove(path);
        QFile::remove(other);
        messages.Clear();
        for (const int answer : c.answers)
            messages.Answer(answer);
        // Null and empty differ here: a null text puts in an empty prompt function, while "" puts
        // in a prompt that answers with no path, as when the user cancels.
        const auto prompt = CDocument::SaveAsPromptSeam().Replace(
            c.prompted.isNull() ? CDocument::SaveAsPrompt()
                                : [&c](CDocument&) { return c.prompted; });
        CTresslinDoc doc;
        FillExample(doc);
        if (!c.path.isEmpty())
            doc.SetPathName(c.path);
        doc.SetModifiedFlag(c.modified);
        EXPECT_EQ(doc.SaveModified(), c.mayClose) << c.name;
        EXPECT_EQ(Messages(), c.messages) << c.name;
        // The unmodified row shows no message, and front() needs at least one.
        if (!messages.Types().empty()) {
            EXPECT_EQ(messages.Types().front(), MB_YESNOCANCEL | MB_ICONEXCLAMATION) << c.name;
        }
        if (!c.savedTo.isEmpty()) {
            EXPECT_EQ(ReadAll(c.savedTo), ExampleBytes()) << c.name;
            EXPECT_EQ(doc.GetPathName(), c.savedTo) << c.name;
            EXPECT_FALSE(doc.IsModified()) << c.name;
        } else {
            EXPECT_FALSE(QFile::exists(path) || QFile::exists(other)) << c.name;
            // Answering no allows closing but does not clear the flag; only a successful save
            // does.
            EXPECT_EQ(doc.IsModified(), c.modified) << c.name;
        }
    }
}

} // namespace
