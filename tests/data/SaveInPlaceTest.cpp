/*
 * Covers saves that rewrite a log in place, used where renaming a new file over it would lose a
 * hard link, an owner or a group, or where the folder takes no new file. Such a save first copies
 * the old log to a backup, beside the log or in the state folder, then writes over the log and
 * removes the backup once it has succeeded. If it is cut short, the next open finds the backup and
 * asks whether to put it back. The cases check the choice between the two ways, then break or kill
 * saves at chosen steps and look at log, backup and messages. Hard links serve to force the
 * rewrite without needing root.
 */
#include "OpenSaveFixture.h"

#include "platform/core/SaveFile.h"
#include "platform/core/SaveWay.h"
#include "support/ScopedEnv.h"

#include <optional>

namespace {

QByteArray Name(const QString& path) {
    return QFile::encodeName(path);
}

// Follows links and reports the inode, which the cases compare to tell a rewritten file from a
// replaced one.
struct stat Stat(const QString& path) {
    struct stat st {};
    EXPECT_EQ(::stat(Name(path).constData(), &st), 0) << path.toStdString();
    return st;
}

TEST(SaveWay, ARenameIsChosenOnlyWhereItLosesNothing) {
    constexpr uid_t me = 1000;
    constexpr gid_t mine = 1000;
    constexpr uid_t other = 1001;
    constexpr gid_t theirs = 1001;
    const struct {
        const char* name;
        uid_t euid;
        nlink_t links;
        uid_t owner;
        gid_t group;
        // Whether the saver is a member of the log's group. A member can give a new file that
        // group; for others it depends on the folder.
        bool inGroup;
        mode_t folderMode;
        // Matters together with the 02000 bit in the folder's mode: a new file then gets this
        // group instead of the saver's own. A log of group 1001 can be renamed over if the folder
        // hands out 1001, but not if it hands out 1000.
        gid_t folderGroup;
        bool folderWritable;
        SaveWay way;
    } cases[] = {
        {"my own log", me, 1, me, mine, true, 0755, mine, true, SaveWay::rename},
        {"a log in a group of mine", me, 1, me, theirs, true, 0755, mine, true, SaveWay::rename},
        {"a hard-linked log", me, 2, me, mine, true, 0755, mine, true, SaveWay::inPlace},
        {"another user's log", me, 1, other, mine, true, 0775, mine, true, SaveWay::inPlace},
        {"a group not mine", me, 1, me, theirs, false, 0755, mine, true, SaveWay::inPlace},
        {"a group not mine, which the folder hands out", me, 1, me, theirs, false, 02775, theirs,
         true, SaveWay::rename},
        {"a set-group-id folder of another group", me, 1, me, theirs, false, 02775, mine, true,
         SaveWay::inPlace},
        {"a folder that takes no new file", me, 1, me, mine, true, 0555, mine, false,
         SaveWay::inPlace},
        {"root, another user's log", 0, 1, other, theirs, false, 0755, mine, true, SaveWay::rename},
        {"root, a hard-linked log", 0, 3, other, theirs, false, 0755, mine, true, SaveWay::inPlace},
    };
    for (const auto& c : cases) {
        // Everything starts at zero and just the fields set below are filled in, so the choice is
        // tested without touching any file.
        SaveSituation s{};
        s.file.st_nlink = c.links;
        s.file.st_uid = c.owner;
        s.file.st_gid = c.group;
        s.folder.st_mode = S_IFDIR | c.folderMode;
        s.folder.st_gid = c.folderGroup;
        s.euid = c.euid;
        s.egid = c.euid == 0 ? 0 : mine;
        s.bInFileGroup = c.inGroup;
        s.bFolderWritable = c.folderWritable;
        EXPECT_EQ(ChooseSaveWay(s), c.way) << c.name;
    }
}

// Gives each test a logs folder and a state folder inside the temporary one, with the state
// variable pointing there, so that backups never reach the real home folder of whoever runs the
// tests.
class SaveInPlaceTest : public OpenSaveTest {
protected:
    void SetUp() override {
        OpenSaveTest::SetUp();
        QDir(m_dir.path()).mkdir(QStringLiteral("state"));
        QDir(m_dir.path()).mkdir(QStringLiteral("logs"));
        // Set explicitly because mkdir is subject to the mask, and children running as another
        // user must be able to write in both folders.
        ASSERT_EQ(::chmod(Name(Path(QStringLiteral("state"))).constData(), 0777), 0);
        ASSERT_EQ(::chmod(Name(Path(QStringLiteral("logs"))).constData(), 0777), 0);
    }

    // The example log with another model: what the saves here write over the example.
    static QByteArray NewBytes() {
        QTemporaryDir dir;
        CTresslinDoc doc;
        Change(doc);
        doc.OnSaveDocument(dir.filePath(QStringLiteral("new.log")));
        return ReadAll(dir.filePath(QStringLiteral("new.log")));
    }
    static void Change(CTresslinDoc& doc) {
        // Has to come first, as it fills in the example's own model, "Vester", which the next line
        // replaces. The model tells the tests which of the two logs was opened.
        FillExample(doc);
        doc.m_strModel = "Vester II";
    }
    // Saves the changed log to `path`; the result, whether still modified, the messages.
    QString SaveChanged(const QString& path) {
        CTresslinDoc doc;
        Change(doc);
        doc.SetModifiedFlag();
        const bool saved = doc.OnSaveDocument(path);
        // A clean save gives "1 0 " and a failed one "0 1 " followed by its message. Messages
        // collected earlier are included too, so callers clear them first or look at the first
        // four characters only.
        return QStringLiteral("%1 %2 ").arg(saved).arg(doc.IsModified()) + Messages().join(u'|');
    }
    QString Offer(const QString& log, const QString& backup) const {
        return QStringLiteral("%1\nA save of this log did not finish. The log as it was before "
                              "that save is kept in %2.\nPut that copy back in place of the log? "
                              "No opens the log as it is now.")
            .arg(log, backup);
    }
    // Every file in the two folders the backups may go to.
    QStringList Backups() const {
        QStringList found;
        for (const QString& folder : {QStringLiteral("logs"), QStringLiteral("state/tresslin")}) {
            for (const QString& name :
                 QDir(Path(folder))
                     .entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
                // Leaves out the logs themselves. A backup such as .van.log.tresslin-backup does
                // not end in .log and is counted, and so is a leftover temporary file.
                if (!name.endsWith(QStringLiteral(".log")))
                    found.append(folder + u'/' + name);
            }
        }
        return found;
    }

    // Path can be used here because the base class, which holds the temporary folder, is
    // constructed before this member.
    const ScopedEnv m_state{"XDG_STATE_HOME", Path(QStringLiteral("state"))};
};

TEST_F(SaveInPlaceTest, WhereARenameWouldLoseSomethingTheLogIsRewrittenInPlace) {
    const bool root = ::geteuid() == 0;
    constexpr uid_t nobody = 65534;
    constexpr gid_t garage = 4321; // a group nobody is not in
    const QString log = Path(QStringLiteral("logs/van.log"));
    const QString other = Path(QStringLiteral("logs/snapshot.log"));
    const struct {
        const char* name;
        bool needsRoot; // to give the log to another user or group, or to drop root's rights
        // When the tests run as root, an empty owner or group means nobody, the user the child
        // saves as. Otherwise the log simply stays with the current user.
        std::optional<uid_t> owner;
        std::optional<gid_t> group;
        mode_t folderMode;
        bool hardLink;
    } cases[] = {
        {"a hard link", false, {}, {}, 0777, true},
        {"a group the saver is not in", true, nobody, garage, 0777, false},
        {"another user's log", true, 0, {}, 0777, false},
        {"a folder that takes no new file", false, {}, {}, 0555, false},
    };
    const QByteArray expected = NewBytes();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsRoot && !root)
            continue;
        // Both names go, because link fails if its new name exists, and a leftover link would turn
        // a later case into a hard-link case.
        QFile::remove(log);
        QFile::remove(other);
        WriteAll(log, ExampleBytes());
        // Lets the child write to the log even where it is neither the owner nor in the group.
        ASSERT_EQ(::chmod(Name(log).constData(), 0666), 0);
        if (root) {
            ASSERT_EQ(
                ::chown(Name(log).constData(), c.owner.value_or(nobody), c.group.value_or(nobody)),
                0);
        }
        if (c.hardLink) {
            ASSERT_EQ(::link(Name(log).constData(), Name(other).constData()), 0);
        }
        // Taken after the link is made, so the count of 2 is part of what has to be kept.
        const struct stat before = Stat(log);
        // Comes last in the preparation, since 0555 would keep a user other than root from
        // creating the files above.
        ASSERT_EQ(::chmod(Name(Path(QStringLiteral("logs"))).constData(), c.folderMode), 0);
        messages.Clear();

        EXPECT_EQ(InChild([this, log] { return SaveChanged(log); }), QStringLiteral("1 0 "));

        ::chmod(Name(Path(QStringLiteral("logs"))).constData(), 0777);
        const struct stat after = Stat(log);
        EXPECT_EQ(ReadAll(log), expected);
        // The same inode number shows that the log was written over; a rename would have put a new
        // inode under the name.
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(after.st_gid, before.st_gid);
        EXPECT_EQ(after.st_nlink, before.st_nlink);
        if (c.hardLink) {
            EXPECT_EQ(ReadAll(other), expected);
        }
        EXPECT_EQ(Backups(), QStringList()) << Backups().join(u' ').toStdString();
    }
}

TEST_F(SaveInPlaceTest, AFailedSaveInPlaceLeavesTheOldLogInABackupThatTheNextOpenOffers) {
    // Rewriting a hard-linked log in place: the backup is written (one write and a flush),
    // synced, renamed to its name and its folder synced; then the log gets a flush when it
    // starts, one write and a flush when it ends, the commit's flush and its sync.
    using L = CFailingLayer;
    const QString log = Path(QStringLiteral("logs/van.log"));
    const QString other = Path(QStringLiteral("logs/snapshot.log"));
    const QString beside = Path(QStringLiteral("logs/.van.log.tresslin-backup"));
    const struct {
        L::Step step;
        // Which call of that step fails, counted from 1 over the whole save. Write 1 goes to the
        // backup and write 2 to the log; sync 1 is the backup, sync 2 its folder and sync 3 the
        // log.
        int n;
        int err;
        QString message;
        bool backupLeft; // else the log was never touched
        int answer;
    } cases[] = {
        {L::write, 1, EIO, WriteError(log), false, 0},
        {L::flush, 1, ENOSPC, kDiskFull, false, 0},
        {L::sync, 1, EIO, WriteError(log), false, 0},
        {L::rename, 1, EIO, WriteError(log), false, 0},
        {L::sync, 2, EIO, WriteError(log), false, 0},
        {L::write, 2, ENOSPC, kDiskFull, true, IDYES},
        {L::flush, 3, EIO, WriteError(log), true, IDYES},
        {L::flush, 4, EDQUOT, kDiskFull, true, IDNO},
        {L::sync, 3, EIO, WriteError(log), true, IDYES},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "step " << c.step << " #" << c.n);
        QFile::remove(log);
        QFile::remove(other);
        WriteAll(log, ExampleBytes());
        ASSERT_EQ(::link(Name(log).constData(), Name(other).constData()), 0);
        messages.Clear();
        {
            // In force only within this block; the open and the later save below run without
            // failures.
            const auto failing = CDocument::FileLayerSeam().Replace(
                std::make_shared<CFailingLayer>(c.step, c.n, c.err));
            EXPECT_EQ(SaveChanged(log), QStringLiteral("0 1 ") + c.message);
        }
        if (!c.backupLeft) {
            EXPECT_EQ(ReadAll(log), ExampleBytes());
            EXPECT_EQ(Backups(), QStringList());
            continue;
        }
        EXPECT_EQ(Backups(), QStringList{QStringLiteral("logs/.van.log.tresslin-backup")});
        EXPECT_EQ(ReadAll(beside), ExampleBytes());
        // As a save killed half-way would have left it.
        WriteAll(log, NewBytes().left(100));

        messages.Clear();
        // The answer has to be in place before the open, which asks while it runs.
        messages.Answer(c.answer);
        CTresslinDoc doc;
        const bool opened = doc.OnOpenDocument(log);
        ASSERT_FALSE(messages.Types().empty());
        EXPECT_EQ(messages.Types().front(), MB_YESNO | MB_ICONEXCLAMATION);
        EXPECT_EQ(Messages().front(), Offer(log, beside));
        if (c.answer == IDYES) {
            EXPECT_TRUE(opened);
            EXPECT_EQ(Messages().size(), 1);
            // The model of the example, and not "Vester II", shows that the old log was read back
            // from the copy.
            EXPECT_EQ(doc.m_strModel, "Vester");
            EXPECT_EQ(ReadAll(log), ExampleBytes());
            // Both names show the old bytes, so the copy was written back into the shared file and
            // the hard link is still intact.
            EXPECT_EQ(ReadAll(other), ExampleBytes());
            EXPECT_EQ(Backups(), QStringList());
        } else {
            // The log as it is: a damaged one here; the backup stays until the log is saved.
            EXPECT_EQ(ReadAll(log), NewBytes().left(100));
            EXPECT_EQ(Backups(), QStringList{QStringLiteral("logs/.van.log.tresslin-backup")});
            // The messages of the open above are still collected and would follow, so just the
            // result and the modified flag are compared.
            EXPECT_EQ(SaveChanged(log).left(4), QStringLiteral("1 0 "));
            EXPECT_EQ(Backups(), QStringList());
        }
    }
}

TEST_F(SaveInPlaceTest, ASaveInPlaceKilledMidWriteLeavesTheOldLogInTheBackup) {
    const QString log = Path(QStringLiteral("logs/van.log"));
    const QString other = Path(QStringLiteral("logs/snapshot.log"));
    const QString beside = Path(QStringLiteral("logs/.van.log.tresslin-backup"));
    WriteAll(log, ExampleBytes());
    ASSERT_EQ(::link(Name(log).constData(), Name(other).constData()), 0);
    // Killed while copying the log: the log is untouched, and no backup is offered.
    KillASaveMidWrite(log, false, 1);
    EXPECT_EQ(ReadAll(log), ExampleBytes());
    EXPECT_TRUE(CTresslinDoc().OnOpenDocument(log));
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join(u'|').toStdString();

    // Killed while writing the log: half of it is new, the backup holds all of the old one.
    KillASaveMidWrite(log, false, 2);
    // Reading through the other name works as well, because both names lead to the file being
    // rewritten.
    EXPECT_NE(ReadAll(other), ExampleBytes());
    EXPECT_EQ(ReadAll(beside), ExampleBytes());
    messages.Answer(IDYES);
    CTresslinDoc doc;
    EXPECT_TRUE(doc.OnOpenDocument(log));
    EXPECT_EQ(Messages(), QStringList{Offer(log, beside)});
    EXPECT_EQ(doc.m_strModel, "Vester");
    EXPECT_EQ(ReadAll(other), ExampleBytes());
    // Besides the logs only the copy the first kill cut short is left, under a temporary name,
    // for a later save to remove.
    const QStringList names =
        QDir(Path(QStringLiteral("logs")))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    // The two logs and one temporary file. The entries come sorted by name, which puts the one
    // with the leading dot first.
    ASSERT_EQ(names.size(), 3) << names.join(u' ').toStdString();
    EXPECT_TRUE(names[0].startsWith(QStringLiteral(".tresslin-")));
    EXPECT_EQ(names.mid(1),
              (QStringList{QStringLiteral("snapshot.log"), QStringLiteral("van.log")}));
}

TEST_F(SaveInPlaceTest, OneSaveInPlaceAtATime) {
    const QString log = Path(QStringLiteral("logs/van.log"));
    const QString other = Path(QStringLiteral("logs/snapshot.log"));
    WriteAll(log, ExampleBytes());
    ASSERT_EQ(::link(Name(log).constData(), Name(other).constData()), 0);
    // Held open across the child's attempt. The second save must be refused, as two writers in the
    // same file would mix their bytes and their backups.
    const std::unique_ptr<CSaveFile> first = CDocument::GetFileLayer().CreateForSave(log);
    EXPECT_EQ(InChild([this, log] { return SaveChanged(log); }, false),
              QStringLiteral("0 1 ") + CannotWrite(log));
    first->Write(kOldBytes.constData(), 3);
    first->Commit();
    // Seen through the other name, so this save too wrote into the shared file, and cut it down to
    // the 3 bytes.
    EXPECT_EQ(ReadAll(other), kOldBytes.left(3));
    EXPECT_EQ(Backups(), QStringList());
}

TEST_F(SaveInPlaceTest, TheBackupGoesToTheStateFolderWhereTheLogsFolderTakesNone) {
    const QString log = Path(QStringLiteral("logs/van.log"));
    WriteAll(log, ExampleBytes());
    ASSERT_EQ(::chmod(Name(log).constData(), 0666), 0);
    ASSERT_EQ(::chmod(Name(Path(QStringLiteral("logs"))).constData(), 0555), 0);
    // Run in a child because folder permissions do not hold root back; as root the backup would
    // still fit beside the log. The child can hand back just one string, so the results are joined
    // with "|" and taken apart below.
    const QString result = InChild([this, log] {
        QString failed;
        {
            const auto failing = CDocument::FileLayerSeam().Replace(
                std::make_shared<CFailingLayer>(CFailingLayer::write, 2, ENOSPC));
            failed = SaveChanged(log);
        }
        failed += u'|' + Backups().join(u' ');
        // Drops the message of the failed save, so that the last part holds only what the open
        // shows.
        messages.Clear();
        messages.Answer(IDYES);
        CTresslinDoc doc;
        const bool opened = doc.OnOpenDocument(log);
        return failed + QStringLiteral("|%1|").arg(opened) + Messages().join(u'|');
    });
    ::chmod(Name(Path(QStringLiteral("logs"))).constData(), 0777);
    const QStringList parts = result.split(u'|');
    // The count also proves that the open showed a single message, since a second one would add
    // another "|".
    ASSERT_EQ(parts.size(), 4) << result.toStdString();
    EXPECT_EQ(parts[0], QStringLiteral("0 1 ") + kDiskFull);
    // Only the start of the name is compared; the full name found by the child is then used to
    // build the expected question.
    ASSERT_TRUE(parts[1].startsWith(QStringLiteral("state/tresslin/van.log.tresslin-")))
        << parts[1].toStdString();
    EXPECT_EQ(parts[2], QStringLiteral("1"));
    EXPECT_EQ(parts[3], Offer(log, Path(parts[1])));
    EXPECT_EQ(ReadAll(log), ExampleBytes());
    EXPECT_EQ(Backups(), QStringList());
}

} // namespace
