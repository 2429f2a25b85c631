// SPDX-License-Identifier: GPL-3.0-or-later
#include "OpenSaveFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/core/SaveFile.h"

#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <map>
#include <sys/sysmacros.h>
#include <sys/xattr.h>

namespace {

// System calls take the encoded bytes of a path, not a QString. The result is a temporary, so the
// pointer from constData() is valid only until the end of the full expression it is used in.
QByteArray Name(const QString& path) {
    return QFile::encodeName(path);
}

// Does not follow a link at the end of the path, so a link that was replaced by a regular file
// shows up in the result.
struct stat Lstat(const QString& path) {
    struct stat st {};
    EXPECT_EQ(::lstat(Name(path).constData(), &st), 0) << path.toStdString();
    return st;
}

// readlink writes no terminating zero, so the length has to come from its result. On failure a
// marker text is returned, which makes a comparison with the expected link text fail readably.
QByteArray LinkText(const QString& path) {
    char text[4096];
    const ssize_t n = ::readlink(Name(path).constData(), text, sizeof text);
    return n < 0 ? QByteArray("<not a link>") : QByteArray(text, n);
}

// The mask can only be read by setting it, so it is set to 0 and put back at once. With a mask of
// 022 the result is 0666 & ~022 = 0644. The mask belongs to the whole process, so no other thread
// should create files in between.
mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Asks the file system itself, because support for O_TMPFILE differs between file systems. The
// probe leaves nothing behind: an unnamed file is gone once its descriptor is closed.
bool UnnamedFilesWork(const QString& folder) {
    const int fd = ::open(Name(folder).constData(), O_TMPFILE | O_RDWR, 0600);
    if (fd >= 0)
        ::close(fd);
    return fd >= 0;
}

QString LostName(const QString& path) {
    return path +
           QStringLiteral("\nThis file name is not valid UTF-8, so it cannot be used.\nPlease "
                          "rename the file, or choose another name.");
}

TEST_F(OpenSaveTest, SavingThroughALinkReplacesTheFileItLeadsTo) {
    // Links as (link, what it says); "@" stands for the folder the case runs in.
    const struct {
        const char* name;
        // The path handed to the save; target is the file that must hold the new bytes afterwards.
        const char* saved;
        std::vector<std::pair<const char*, const char*>> links;
        const char* target;
    } cases[] = {
        {"a plain file", "elsewhere/van.log", {}, "elsewhere/van.log"},
        {"a link beside its file",
         "elsewhere/link.log",
         {{"elsewhere/link.log", "van.log"}},
         "elsewhere/van.log"},
        {"a link into another folder",
         "link.log",
         {{"link.log", "elsewhere/van.log"}},
         "elsewhere/van.log"},
        {"a link from a subfolder",
         "sub/link.log",
         {{"sub/link.log", "../elsewhere/van.log"}},
         "elsewhere/van.log"},
        {"a chain of links, one absolute",
         "a.log",
         {{"a.log", "@/b.log"}, {"b.log", "elsewhere/van.log"}},
         "elsewhere/van.log"},
        {"a dangling link", "link.log", {{"link.log", "elsewhere/new.log"}}, "elsewhere/new.log"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a folder of its own, since the cases reuse names such as link.log for
        // links with different texts.
        QTemporaryDir dir;
        const auto at = [&](const char* name) { return dir.filePath(QString::fromUtf8(name)); };
        QDir(dir.path()).mkdir(QStringLiteral("elsewhere"));
        QDir(dir.path()).mkdir(QStringLiteral("sub"));
        // What each folder should hold after the save. It is filled in as files and links are
        // made, so that a leftover temporary file in any of the three is noticed.
        std::map<QString, QStringList> entries{
            {dir.path(), {QStringLiteral("elsewhere"), QStringLiteral("sub")}},
            {at("elsewhere"), {}},
            {at("sub"), {}}};
        // The target of the dangling link is not created here. The save has to create it, so its
        // mode is that of a new file instead of the 0640 given below.
        const bool existed = QByteArray(c.target) != "elsewhere/new.log";
        if (existed) {
            WriteAll(at(c.target), kOldBytes);
            ::chmod(Name(at(c.target)).constData(), 0640);
        }
        // Listed even when the target does not exist yet, because the lists describe the state
        // after the save.
        entries[QFileInfo(at(c.target)).path()].append(QFileInfo(at(c.target)).fileName());
        for (const auto& [link, text] : c.links) {
            // A link text without "@" is relative to the folder the link is in, not to the current
            // directory, which is why the link in sub needs "../".
            const QByteArray says = QByteArray(text).replace('@', Name(dir.path()));
            ASSERT_EQ(::symlink(says.constData(), Name(at(link)).constData()), 0);
            entries[QFileInfo(at(link)).path()].append(QFileInfo(at(link)).fileName());
        }

        messages.Clear();
        EXPECT_TRUE(SaveExample(at(c.saved)));
        EXPECT_TRUE(Messages().isEmpty()) << Messages().join(u'|').toStdString();
        EXPECT_EQ(ReadAll(at(c.target)), ExampleBytes());
        EXPECT_EQ(Lstat(at(c.target)).st_mode & 07777, existed ? 0640u : NewFileMode());
        // The links must still be links with the same text; a save that renamed over the link
        // itself would fail here.
        for (const auto& [link, text] : c.links)
            EXPECT_EQ(LinkText(at(link)), QByteArray(text).replace('@', Name(dir.path())));
        for (auto& [folder, names] : entries) {
            names.sort();
            ExpectOnly(folder, names);
        }
    }
}

TEST_F(OpenSaveTest, SavingKeepsOwnerAndGroupWhereItMay) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root, to hand files to another user";
    const QString path = Path(QStringLiteral("shared.log"));
    const QString link = Path(QStringLiteral("link.log"));
    ASSERT_EQ(::symlink("shared.log", Name(link).constData()), 0);
    constexpr uid_t nobody = 65534;
    constexpr gid_t nogroup = 65534;
    // The number needs no entry in the system's group list, because chown and the child's group
    // list take plain numbers.
    constexpr gid_t garage = 4321; // a group of nobody's in the second case only
    const struct {
        const char* name;
        bool asNobody;
        uid_t owner;
        gid_t group;
        uid_t ownerAfter;
    } cases[] = {
        // root hands the saved log back to its owner
        {"root saves another user's log", false, nobody, garage, nobody},
        // a member of the log's group cannot give a new file away: the log is rewritten in place
        {"a group member saves a shared log", true, 0, garage, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteAll(path, kOldBytes);
        // Owner before mode, as a change of owner may clear mode bits. Both are set again for each
        // case because the save before may have left other values.
        ASSERT_EQ(::chown(Name(path).constData(), c.owner, c.group), 0);
        ASSERT_EQ(::chmod(Name(path).constData(), 0664), 0);
        if (c.asNobody) {
            // The child runs as nobody with garage as an extra group, so it may write the log
            // through the group bits of 0664 but may not give a file to user 0.
            EXPECT_EQ(InChild([this, link] { return SaveReport(link); }, true, {garage}),
                      QStringLiteral("1 0 "));
        } else {
            EXPECT_TRUE(SaveExample(link));
        }
        // The save went through link.log, so this also shows that shared.log itself is still the
        // file that carries the owner and group.
        const struct stat st = Lstat(path);
        EXPECT_EQ(st.st_uid, c.ownerAfter);
        EXPECT_EQ(st.st_gid, c.group);
        EXPECT_NE(st.st_gid, nogroup);
        EXPECT_EQ(st.st_mode & 07777, 0664u);
        EXPECT_EQ(ReadAll(path), ExampleBytes());
    }
}

TEST_F(OpenSaveTest, SavingKeepsTheSetIdBits) {
    // Handing the new file to the log's owner clears these bits, and so does a write by a user
    // without the privilege to keep them; they are given back after both.
    const QString path = Path(QStringLiteral("tool.log"));
    const bool root = ::geteuid() == 0;
    for (const bool byOwner : {false, true}) {
        // The modes cover both bits together, the group bit without group execute (02640), and the
        // user bit alone.
        for (const mode_t mode : {06754u, 02640u, 04700u}) {
            SCOPED_TRACE(testing::Message()
                         << std::oct << mode << (byOwner ? " by its owner" : ""));
            WriteAll(path, kOldBytes);
            // Root saves a log of nobody's; nobody saves his own.
            if (root) {
                // Must come before the chmod below, since a change of owner clears the set-id bits
                // again.
                ASSERT_EQ(::chown(Name(path).constData(), 65534, byOwner ? 65534 : 4321), 0);
            }
            ASSERT_EQ(::chmod(Name(path).constData(), mode), 0);
            EXPECT_EQ(InChild([this, path] { return SaveReport(path); }, byOwner),
                      QStringLiteral("1 0 "));
            EXPECT_EQ(Lstat(path).st_mode & 07777, mode);
            EXPECT_EQ(ReadAll(path), ExampleBytes());
        }
    }
}

// An access ACL (user, group and other entries, a mask, and a named user) in the form the
// system keeps it in its extended attribute.
QByteArray AclGivingNobodyWrite() {
    QByteArray acl;
    // Appends the lowest byte first, whatever the byte order of the machine: put(2, 4) gives 02 00
    // 00 00.
    const auto put = [&acl](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            acl.append(static_cast<char>(value >> (8 * i)));
    };
    // The id of entries that name no particular user; of the five entries only the one for 65534
    // has a real id.
    const std::uint32_t undefined = 0xFFFFFFFF;
    put(2, 4); // version
    const struct {
        std::uint16_t tag, perm;
        std::uint32_t id;
    } entries[] = {{1, 6, undefined},
                   {2, 6, 65534},
                   {4, 4, undefined},
                   {0x10, 6, undefined},
                   {0x20, 0, undefined}};
    // Every entry takes 2 + 2 + 4 = 8 bytes, so the whole value is 4 + 5 * 8 = 44 bytes.
    for (const auto& e : entries) {
        put(e.tag, 2);
        put(e.perm, 2);
        put(e.id, 4);
    }
    return acl;
}

TEST_F(OpenSaveTest, SavingKeepsExtendedAttributesAndAcls) {
    const QString path = Path(QStringLiteral("shared.log"));
    const QString link = Path(QStringLiteral("link.log"));
    WriteAll(path, kOldBytes);
    ASSERT_EQ(::symlink("shared.log", Name(link).constData()), 0);
    const std::pair<const char*, QByteArray> attributes[] = {
        {"user.tresslin.note", "shared with the garage"},
        {"system.posix_acl_access", AclGivingNobodyWrite()},
    };
    // Holds the attributes the file system accepted. Those it refused are not checked later, and
    // the case is skipped when none was accepted.
    std::vector<std::pair<const char*, QByteArray>> set;
    for (const auto& [name, value] : attributes) {
        if (::setxattr(Name(path).constData(), name, value.constData(),
                       static_cast<std::size_t>(value.size()), 0) == 0)
            set.emplace_back(name, value);
    }
    if (set.empty())
        GTEST_SKIP() << "this file system keeps no user attributes or ACLs";
    // Read after the attributes are set, because setting an access ACL also changes the permission
    // bits; the group bits then show the ACL's mask.
    const mode_t mode = Lstat(path).st_mode & 07777;

    ASSERT_TRUE(SaveExample(link));
    for (const auto& [name, value] : set) {
        // Large enough for both values; a longer one would make getxattr fail and be reported as
        // missing.
        char got[256];
        const ssize_t n = ::getxattr(Name(path).constData(), name, got, sizeof got);
        EXPECT_EQ(n < 0 ? QByteArray("<missing>") : QByteArray(got, n), value) << name;
    }
    EXPECT_EQ(Lstat(path).st_mode & 07777, mode);
    EXPECT_EQ(ReadAll(path), ExampleBytes());
}

TEST_F(OpenSaveTest, ALinkAnotherUserPlantedInASharedFolderIsNotFollowed) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root, to plant a link as another user";
    const QString shared = Path(QStringLiteral("shared"));
    const QString target = Path(QStringLiteral("mine.log"));
    const QString planted = Path(QStringLiteral("shared/log.log"));
    QDir(m_dir.path()).mkdir(QStringLiteral("shared"));
    // The sticky bit together with write permission for everybody makes this a shared folder like
    // /tmp, where the owner of a link decides whether it is followed.
    ASSERT_EQ(::chmod(Name(shared).constData(), 01777), 0);
    WriteAll(target, kOldBytes);
    ASSERT_EQ(::symlink(Name(target).constData(), Name(planted).constData()), 0);
    // lchown changes the link itself; chown would follow it and give mine.log away instead.
    ASSERT_EQ(::lchown(Name(planted).constData(), 65534, 65534), 0);
    EXPECT_FALSE(SaveExample(planted));
    EXPECT_EQ(Messages(), QStringList{CannotWrite(planted)});
    EXPECT_EQ(ReadAll(target), kOldBytes);
    // The refused save must not have replaced the link with a regular file either.
    EXPECT_TRUE(S_ISLNK(Lstat(planted).st_mode));

    // One's own link there is followed as anywhere else.
    ASSERT_EQ(::lchown(Name(planted).constData(), 0, 0), 0);
    EXPECT_TRUE(SaveExample(planted));
    EXPECT_EQ(ReadAll(target), ExampleBytes());
}

TEST_F(OpenSaveTest, OnlyARegularFileIsOpenedOrReplaced) {
    // A FIFO that nobody writes would block a plain open for good; fail instead of hanging.
    ::alarm(60);
    const QString fifo = Path(QStringLiteral("pipe.log"));
    const QString toFifo = Path(QStringLiteral("link.log"));
    const QString device = Path(QStringLiteral("null.log"));
    ASSERT_EQ(::mkfifo(Name(fifo).constData(), 0666), 0);
    ASSERT_EQ(::symlink("pipe.log", Name(toFifo).constData()), 0);
    const bool haveDevice = ::mknod(Name(device).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    QStringList names{QStringLiteral("link.log"), QStringLiteral("pipe.log")};
    if (haveDevice)
        names.append(QStringLiteral("null.log"));
    names.sort();

    const QString opened[] = {fifo, toFifo, QStringLiteral("/dev/zero")};
    for (const QString& path : opened) {
        messages.Clear();
        CTresslinDoc doc;
        EXPECT_FALSE(doc.OnOpenDocument(path)) << path.toStdString();
        EXPECT_EQ(Messages(), QStringList{NotRegular(path)});
    }
    QStringList saved{fifo, toFifo};
    if (haveDevice)
        saved.append(device);
    for (const QString& path : saved) {
        messages.Clear();
        EXPECT_FALSE(SaveExample(path)) << path.toStdString();
        EXPECT_TRUE(m_stillModified);
        EXPECT_EQ(Messages(), QStringList{NotRegular(path)});
    }
    ::alarm(0);
    EXPECT_TRUE(S_ISFIFO(Lstat(fifo).st_mode));
    EXPECT_TRUE(S_ISLNK(Lstat(toFifo).st_mode));
    if (haveDevice) {
        EXPECT_TRUE(S_ISCHR(Lstat(device).st_mode));
    }
    ExpectOnly(m_dir.path(), names);
}

// Hidden entries are included because the temporary files have names that start with a dot.
QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

TEST_F(OpenSaveTest, SavesKilledMidWriteLeaveNothingThatStays) {
    const QString path = Path(QStringLiteral("van.log"));
    for (const bool named : {true, false}) {
        SCOPED_TRACE(named ? "named temporary file" : "unnamed temporary file");
        if (!named && !UnnamedFilesWork(m_dir.path()))
            GTEST_SKIP() << "this file system has no unnamed files; the named case ran";
        WriteAll(path, kOldBytes);
        for (int kill = 0; kill < 3; ++kill)
            KillASaveMidWrite(path, named, 1);
        EXPECT_EQ(ReadAll(path), kOldBytes);
        // A named file outlives its process, under the log's first temporary name: each killed
        // save removed what the one before it left.
        const QStringList left = Entries(m_dir.path());
        ASSERT_EQ(left.size(), named ? 2 : 1) << left.join(u' ').toStdString();
        if (named) {
            EXPECT_TRUE(left[0].endsWith(QStringLiteral("-0"))) << left[0].toStdString();
        }
        // The next open of the log removes it, and so does the next save.
        EXPECT_TRUE(CTresslinDoc().OnOpenDocument(path));
        ExpectOnly(m_dir.path(), {QStringLiteral("van.log")});
        KillASaveMidWrite(path, named, 1);
        const auto layer = CDocument::FileLayerSeam().Replace(std::make_shared<CTestLayer>(named));
        EXPECT_TRUE(SaveExample(path));
        EXPECT_EQ(ReadAll(path), ExampleBytes());
        ExpectOnly(m_dir.path(), {QStringLiteral("van.log")});
    }
}

TEST_F(OpenSaveTest, TwoSavesOfOneLogAtOnceEachPutAWholeLogInPlace) {
    const QString path = Path(QStringLiteral("van.log"));
    for (const bool named : {false, true}) {
        SCOPED_TRACE(named ? "named temporary file" : "unnamed temporary file");
        WriteAll(path, kOldBytes);
        const auto layer = CDocument::FileLayerSeam().Replace(std::make_shared<CTestLayer>(named));
        // This save stays open while the next one runs from start to end, so two temporary files
        // for the same log exist at once.
        const std::unique_ptr<CSaveFile> first = CDocument::GetFileLayer().CreateForSave(path);
        EXPECT_TRUE(SaveExample(path));
        EXPECT_EQ(ReadAll(path), ExampleBytes());
        first->Write(kOldBytes.constData(), 3);
        first->Commit();
        // The last commit wins with its whole content, which is just 3 bytes; nothing of the
        // longer log from the other save may remain behind them.
        EXPECT_EQ(ReadAll(path), kOldBytes.left(3));
        EXPECT_TRUE(Messages().isEmpty()) << Messages().join(u'|').toStdString();
        ExpectOnly(m_dir.path(), {QStringLiteral("van.log")});
    }
}

TEST_F(OpenSaveTest, AFileThatTookTheTemporaryNameIsNotPutInPlace) {
    // Only where files cannot be locked can a save lose its name to another; here the file
    // under the name is swapped by hand.
    const QString path = Path(QStringLiteral("van.log"));
    WriteAll(path, kOldBytes);
    const auto layer = CDocument::FileLayerSeam().Replace(std::make_shared<CTestLayer>(true));
    const std::unique_ptr<CSaveFile> save = CDocument::GetFileLayer().CreateForSave(path);
    QStringList names = Entries(m_dir.path());
    names.removeOne(QStringLiteral("van.log"));
    // Exactly one entry besides the log has to exist, as it is taken to be the temporary file of
    // the open save.
    ASSERT_EQ(names.size(), 1);
    const QString temporary = Path(names.front());
    ASSERT_TRUE(QFile::remove(temporary));
    // The name is the same but the file is a new one. The open save still writes to the removed
    // file through its descriptor, so the commit has to notice that the name no longer leads
    // there.
    WriteAll(temporary, "another save's file");
    save->Write(ExampleBytes().constData(), static_cast<std::size_t>(ExampleBytes().size()));
    try {
        save->Commit();
        ADD_FAILURE() << "the commit put another file in place";
    } catch (const CFileException& e) {
        EXPECT_EQ(e.m_cause, CFileException::accessDenied);
    }
    EXPECT_EQ(ReadAll(path), kOldBytes);
    // The foreign file must also survive the failed commit, since it does not belong to this save.
    EXPECT_EQ(ReadAll(temporary), QByteArray("another save's file"));
}

TEST_F(OpenSaveTest, ANameAnotherUserMadeFirstDoesNotBlockTheSave) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root, to make names as a user other than the saver";
    // A shared sticky folder, where nobody may remove a file another user made in it.
    const QString shared = Path(QStringLiteral("shared"));
    QDir(m_dir.path()).mkdir(QStringLiteral("shared"));
    ASSERT_EQ(::chmod(Name(shared).constData(), 01777), 0);
    const QString path = shared + QStringLiteral("/van.log");
    WriteAll(path, kOldBytes);
    // The log belongs to the user the child saves as, while the planted files stay with root, so
    // the sticky bit keeps the child from removing them.
    ASSERT_EQ(::chown(Name(path).constData(), 65534, 65534), 0);
    // The one temporary name a save of this log once used, and names like it.
    const QStringList planted{QStringLiteral(".tresslin-697b15173bb31856"),
                              QStringLiteral(".tresslin-697b15173bb31856-0000000000000000"),
                              QStringLiteral(".van.log.tmp")};
    for (const QString& name : planted)
        WriteAll(shared + u'/' + name, "another user's file");
    for (const bool named : {false, true}) {
        SCOPED_TRACE(named ? "named temporary file" : "unnamed temporary file");
        const auto layer = CDocument::FileLayerSeam().Replace(std::make_shared<CTestLayer>(named));
        EXPECT_EQ(InChild([this, path] { return SaveReport(path); }), QStringLiteral("1 0 "));
        EXPECT_EQ(ReadAll(path), ExampleBytes());
        // The planted files must all still be there, and no further temporary file may have been
        // left.
        QStringList expected = planted + QStringList{QStringLiteral("van.log")};
        expected.sort();
        ExpectOnly(shared, expected);
        // Puts the old bytes back, so that the second pass cannot pass on the result of the first.
        WriteAll(path, kOldBytes);
    }
}

TEST_F(OpenSaveTest, ANameAsLongAsANameMayBeIsSaved) {
    for (const bool named : {false, true}) {
        // 255 bytes is the usual limit for one name on Linux. With 255 nothing can be added to the
        // log's name to make a temporary one, and with 248 no more than 7 bytes.
        for (const int length : {248, 255}) {
            SCOPED_TRACE(testing::Message() << length << " bytes, named " << named);
            // The extension takes 4 of the bytes, so 255 gives 251 letters and ".log".
            const QString name = QString(length - 4, u'n') + QStringLiteral(".log");
            const auto layer =
                CDocument::FileLayerSeam().Replace(std::make_shared<CTestLayer>(named));
            messages.Clear();
            EXPECT_TRUE(SaveExample(Path(name)));
            EXPECT_TRUE(SaveExample(Path(name))); // over the file the first save made
            EXPECT_TRUE(Messages().isEmpty()) << Messages().join(u'|').toStdString();
            CTresslinDoc doc;
            EXPECT_TRUE(doc.OnOpenDocument(Path(name)));
            ExpectOnly(m_dir.path(), {name});
            QFile::remove(Path(name));
        }
    }
}

TEST_F(OpenSaveTest, ANameThatIsNotUtf8IsRefusedNotReplacedByAnother) {
    // The byte E9 followed by a dot is not valid UTF-8. The file has to be made with a plain open,
    // because no QString encodes to this name.
    const QByteArray raw = Name(m_dir.path()) + "/caf\xE9.log";
    const int fd = ::open(raw.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, kOldBytes.constData(), kOldBytes.size()), kOldBytes.size());
    ::close(fd);
    // What the file dialog, the command line or a dropped file make of that name.
    const QString decoded = QFile::decodeName(raw);
    // Decoding put a replacement character where the byte was, so encoding again gives a different
    // name. The case rests on this loss.
    ASSERT_NE(Name(decoded), raw);

    CTresslinDoc doc;
    EXPECT_FALSE(doc.OnOpenDocument(decoded));
    EXPECT_FALSE(SaveExample(decoded));
    EXPECT_TRUE(m_stillModified);
    // One message comes from the open and one from the save.
    EXPECT_EQ(Messages(), (QStringList{LostName(decoded), LostName(decoded)}));
    // The refused save must not have created a second file under the name with the replacement
    // character.
    EXPECT_EQ(::access(Name(decoded).constData(), F_OK), -1);
    EXPECT_EQ(ReadAll(QFile::decodeName(raw)), QByteArray("<missing>"));

    // A name that really holds the replacement character is a name like any other.
    const QString real = Path(QStringLiteral("odd\uFFFD.log"));
    WriteAll(real, ExampleBytes());
    messages.Clear();
    EXPECT_TRUE(CTresslinDoc().OnOpenDocument(real));
    EXPECT_TRUE(SaveExample(real));
    EXPECT_TRUE(Messages().isEmpty());
}

} // namespace
