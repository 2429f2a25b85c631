// SPDX-License-Identifier: GPL-3.0-or-later
#include "OpenSaveFixture.h"

#include "platform/core/SaveBackup.h"
#include "platform/core/SaveFile.h"
#include "platform/core/SaveWay.h"
#include "support/ScopedEnv.h"

#include <optional>
#include <sys/file.h>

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
        FillExample(doc);
        doc.m_strModel = "Vester II";
    }
    // Saves the changed log to `path`; the result, whether still modified, the messages.
    QString SaveChanged(const QString& path) {
        CTresslinDoc doc;
        Change(doc);
        doc.SetModifiedFlag();
        const bool saved = doc.OnSaveDocument(path);
        return QStringLiteral("%1 %2 ").arg(saved).arg(doc.IsModified()) + Messages().join(u'|');
    }
    static QString Offer(const QString& log, const QString& backup, const QString& now) {
        return QStringLiteral("%1\nA save of this log did not finish. The log as it was before "
                              "that save is kept in %2.\nThe log now holds %3.\nThat copy holds "
                              "4 entries, the last dated 04/20/94.\nPut that copy back in place "
                              "of the log? No opens the log as it is now.")
            .arg(log, backup, now);
    }
    static QString Damaged(const QString& log, const QString& backup) {
        return QStringLiteral("%1\nA save of this log did not finish, and the copy of the log as "
                              "it was before that save, kept in %2, is damaged, so it cannot be "
                              "put back. The log opens as it is now.")
            .arg(log, backup);
    }
    // The log as a save killed half-way through writing it leaves it.
    static QByteArray Torn() { return NewBytes().left(100); }
    static inline const QString kTornHolds =
        QStringLiteral("no entries, then a damaged part that cannot be read");
    // Every file in the two folders the backups may go to.
    QStringList Backups() const {
        QStringList found;
        for (const QString& folder : {QStringLiteral("logs"), QStringLiteral("state/tresslin")}) {
            for (const QString& name :
                 QDir(Path(folder))
                     .entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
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

TEST_F(SaveInPlaceTest, AFailedSaveInPlaceLeavesTheLogOrABackupOfItWhole) {
    // Rewriting a hard-linked log in place: the backup is written (one write and a flush),
    // synced, renamed to its name and its folder synced; then the log is written (one write
    // and a flush) and synced.
    using L = CFailingLayer;
    const QString log = Path(QStringLiteral("logs/van.log"));
    const QString other = Path(QStringLiteral("logs/snapshot.log"));
    const QString beside = Path(QStringLiteral("logs/.van.log.tresslin-backup"));
    const struct {
        L::Step step;
        int n;
        int err;
        QString message;
        bool backupLeft; // else the log was never touched
    } cases[] = {
        {L::write, 1, EIO, WriteError(log), false}, {L::flush, 1, ENOSPC, kDiskFull, false},
        {L::sync, 1, EIO, WriteError(log), false},  {L::rename, 1, EIO, WriteError(log), false},
        {L::sync, 2, EIO, WriteError(log), false},  {L::write, 2, ENOSPC, kDiskFull, true},
        {L::flush, 2, EDQUOT, kDiskFull, true},     {L::sync, 3, EIO, WriteError(log), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "step " << c.step << " #" << c.n);
        QFile::remove(log);
        QFile::remove(other);
        QFile::remove(beside);
        WriteAll(log, ExampleBytes());
        ASSERT_EQ(::link(Name(log).constData(), Name(other).constData()), 0);
        messages.Clear();
        {
            const auto failing = CDocument::FileLayerSeam().Replace(
                std::make_shared<CFailingLayer>(c.step, c.n, c.err));
            EXPECT_EQ(SaveChanged(log), QStringLiteral("0 1 ") + c.message);
        }
        if (!c.backupLeft) {
            EXPECT_EQ(ReadAll(log), ExampleBytes());
            EXPECT_EQ(Backups(), QStringList());
            continue;
        }
        // The backup says what the save was writing, for the next open to judge by.
        EXPECT_EQ(Backups(), QStringList{QStringLiteral("logs/.van.log.tresslin-backup")});
        EXPECT_EQ(ReadAll(beside), BackupBytes(ExampleBytes(), NewBytes()));
    }
}

TEST_F(SaveInPlaceTest, TheNextOpenAsksOnlyWhenTheLogIsNeitherTheOldNorTheNew) {
    const QString log = Path(QStringLiteral("logs/van.log"));
    const QString beside = Path(QStringLiteral("logs/.van.log.tresslin-backup"));
    const QByteArray old = ExampleBytes();
    const QByteArray written = NewBytes();
    const QByteArray whole = BackupBytes(old, written);
    const QByteArray cut = whole.left(whole.size() - 10);
    const QByteArray missing;
    const struct {
        const char* name;
        QByteArray log;
        QByteArray backup; // none when null
        bool live;         // a save holds the backup
        int answer;
        QString asked; // the backup's message, if any
        bool backupStays;
        QByteArray logAfter;
    } cases[] = {
        {"the save finished", written, whole, false, 0, {}, false, written},
        {"the save never touched the log", old, whole, false, 0, {}, false, old},
        {"a torn log, put back", Torn(), whole, false, IDYES, Offer(log, beside, kTornHolds), false,
         old},
        {"a torn log, kept", Torn(), whole, false, IDNO, Offer(log, beside, kTornHolds), true,
         Torn()},
        {"no backup", Torn(), missing, false, 0, {}, false, Torn()},
        {"a backup cut short, the save finished", written, cut, false, 0, {}, false, written},
        {"a backup cut short, the log untouched", old, cut, false, 0, {}, false, old},
        {"a backup cut short, the log torn", Torn(), cut, false, 0, Damaged(log, beside), true,
         Torn()},
        {"no backup at all under its name", Torn(), "a note", false, 0, Damaged(log, beside), true,
         Torn()},
        {"a live save's backup", old, whole, true, 0, {}, true, old},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteAll(log, c.log);
        QFile::remove(beside);
        if (!c.backup.isNull())
            WriteAll(beside, c.backup);
        QFile held(beside);
        if (c.live) {
            ASSERT_TRUE(held.open(QIODevice::ReadOnly));
            ASSERT_EQ(::flock(held.handle(), LOCK_EX), 0);
        }
        messages.Clear();
        if (c.answer)
            messages.Answer(c.answer);
        CTresslinDoc doc;
        doc.OnOpenDocument(log);
        held.close();
        const QStringList shown = Messages();
        const qsizetype asked = shown.indexOf(c.asked);
        if (c.asked.isEmpty()) {
            EXPECT_FALSE(shown.join(u'|').contains(QStringLiteral("did not finish")))
                << shown.join(u'|').toStdString();
        } else {
            EXPECT_EQ(asked, 0) << shown.join(u'|').toStdString();
        }
        EXPECT_EQ(QFile::exists(beside), c.backupStays);
        EXPECT_EQ(ReadAll(log), c.logAfter);
        if (c.logAfter == old) {
            EXPECT_EQ(doc.m_strModel, "Vester");
        }
    }
}

TEST_F(SaveInPlaceTest, ASaveInPlaceKilledAnywhereLeavesWhatTheNextOpenSettles) {
    using S = CStallingLayer;
    const QString log = Path(QStringLiteral("logs/van.log"));
    const QString other = Path(QStringLiteral("logs/snapshot.log"));
    const QString beside = Path(QStringLiteral("logs/.van.log.tresslin-backup"));
    const struct {
        const char* name;
        S::Step step;
        int n;
        bool asked; // Yes put the old log back
        QByteArray logAfter;
    } cases[] = {
        {"while writing the backup", S::midWrite, 1, false, ExampleBytes()},
        {"while writing the log", S::midWrite, 2, true, ExampleBytes()},
        {"once the log is on disk", S::afterSync, 3, false, NewBytes()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(log);
        QFile::remove(other);
        WriteAll(log, ExampleBytes());
        ASSERT_EQ(::link(Name(log).constData(), Name(other).constData()), 0);
        KillASave(log, false, c.step, c.n);
        messages.Clear();
        messages.Answer(IDYES);
        CTresslinDoc doc;
        EXPECT_TRUE(doc.OnOpenDocument(log));
        EXPECT_EQ(Messages().size(), c.asked ? 1 : 0) << Messages().join(u'|').toStdString();
        if (c.asked) {
            EXPECT_TRUE(Messages().value(0).startsWith(log + QStringLiteral("\nA save")));
            EXPECT_TRUE(Messages().value(0).contains(beside));
        }
        EXPECT_EQ(ReadAll(other), c.logAfter);
        // The open also removed the killed save's temporary files.
        EXPECT_EQ(Backups(), QStringList()) << Backups().join(u' ').toStdString();
    }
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
    const QString result = InChild([this, log] {
        QString failed;
        {
            const auto failing = CDocument::FileLayerSeam().Replace(
                std::make_shared<CFailingLayer>(CFailingLayer::write, 2, ENOSPC));
            failed = SaveChanged(log);
        }
        failed += u'|' + Backups().join(u' ');
        QFile torn(log);
        if (!torn.open(QIODevice::WriteOnly) || torn.write(Torn()) != Torn().size())
            return QStringLiteral("<log not written>");
        torn.close();
        messages.Clear();
        messages.Answer(IDYES);
        CTresslinDoc doc;
        const bool opened = doc.OnOpenDocument(log);
        return failed + QStringLiteral("|%1|").arg(opened) + Messages().join(u'|');
    });
    ::chmod(Name(Path(QStringLiteral("logs"))).constData(), 0777);
    const QStringList parts = result.split(u'|');
    ASSERT_EQ(parts.size(), 4) << result.toStdString();
    EXPECT_EQ(parts[0], QStringLiteral("0 1 ") + kDiskFull);
    ASSERT_TRUE(parts[1].startsWith(QStringLiteral("state/tresslin/van.log.tresslin-")))
        << parts[1].toStdString();
    EXPECT_EQ(parts[2], QStringLiteral("1"));
    EXPECT_EQ(parts[3], Offer(log, Path(parts[1]), kTornHolds));
    EXPECT_EQ(ReadAll(log), ExampleBytes());
    EXPECT_EQ(Backups(), QStringList());
}

} // namespace
