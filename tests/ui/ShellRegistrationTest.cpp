// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/ShellRegistration.h"
#include "platform/core/Document.h"
#include "platform/core/FileLayer.h"
#include "support/ScopedEnv.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString ownType = u"application/x-tresslin-log"_s;
// Claims text/plain but not text/x-log, so for .log files it counts only through the parent type
// that UsualLogType sets up.
const QByteArray editor = "[Desktop Entry]\nType=Application\nName=Editor\nExec=editor %f\n"
                          "MimeType=text/plain;text/x-csrc;\n";

// A desktop in folders of the test's own: the user's data and configuration ("data",
// "config"), the system's ("share"), with the desktop looking where the test says.
class Desktop {
public:
    // The variables name the same folders as the paths in Make, but they are a separate input: the
    // last test redirects XDG_DATA_HOME alone and expects the tools to stay idle although the
    // paths are unchanged.
    Desktop()
        : m_dataHome("XDG_DATA_HOME", Path(u"data"_s)),
          m_dataDirs("XDG_DATA_DIRS", Path(u"share"_s)) {}

    QString Path(const QString& name) const { return m_dir.filePath(name); }
    CShellRegistration Make() {
        CShellRegistration::Paths paths{Path(u"data"_s), {Path(u"data"_s), Path(u"share"_s)}};
        CShellRegistration registration(u"tresslin"_s,
                                        u"Exec=@EXEC@ -e %f\nMimeType=@MIMETYPES@\n"_s,
                                        u"<mime-info/>"_s, paths);
        registration.SetToolRunner([this](const QString& tool, const QStringList& arguments) {
            runs.append(tool + u' ' + arguments.join(u' '));
        });
        return registration;
    }
    bool Register(const QString& program = u"/usr/bin/tresslin"_s) {
        return Make().Register(program, ownType);
    }
    // The MIME database of a usual desktop: .log files are text/x-log, a kind of text/plain.
    void UsualLogType() const {
        Write(u"share/mime/globs2"_s, "# generated\n50:text/x-log:*.log\n50:text/x-csrc:*.c\n");
        Write(u"share/mime/subclasses"_s, "text/x-log text/plain\n");
    }
    QString Read(const QString& name) const {
        QFile file(Path(name));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    void Write(const QString& name, const QByteArray& text) const {
        QDir().mkpath(QFileInfo(Path(name)).absolutePath());
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QStringList runs;

private:
    // Must be declared before the two ScopedEnv members, whose initialisers call Path and so need
    // the folder to exist. Destruction goes the other way: the environment objects go first, then
    // the folder is deleted.
    QTemporaryDir m_dir;
    ScopedEnv m_dataHome;
    ScopedEnv m_dataDirs;
};

TEST(Registration, InstallsItsEntryForItsOwnTypeAndTheTypeForTheUser) {
    Desktop desktop;
    ASSERT_TRUE(desktop.Register(u"/opt/my apps/tresslin"_s));
    EXPECT_EQ(desktop.Read(u"data/applications/tresslin.desktop"_s),
              u"Exec=\"/opt/my apps/tresslin\" -e %f\nMimeType=application/x-tresslin-log;\n"_s);
    EXPECT_EQ(desktop.Read(u"data/mime/packages/tresslin.xml"_s), u"<mime-info/>"_s);
}

// A disk on which no file can take its new name.
class CNoRename : public CFileLayer {
public:
    // Returning -1 with errno set is how POSIX rename reports failure. Only this operation is
    // overridden, so a save can do its earlier work as usual and fails at the moment the new file
    // should take its name.
    int Rename(int, const char*, const char*) override {
        errno = EIO;
        return -1;
    }
};

TEST(Registration, ItsFilesAreSavedAsALogIsWholeOrNotAtAll) {
    // The entry is a link into the user's own folder of desktop files: it stays a link, and the
    // file it leads to is the one saved.
    Desktop desktop;
    desktop.Write(u"dotfiles/tresslin.desktop"_s, "old entry\n");
    QDir().mkpath(desktop.Path(u"data/applications"_s));
    const QString entry = desktop.Path(u"data/applications/tresslin.desktop"_s);
    ASSERT_TRUE(QFile::link(u"../../dotfiles/tresslin.desktop"_s, entry));
    {
        const auto noRename = CDocument::FileLayerSeam().Replace(std::make_shared<CNoRename>());
        EXPECT_FALSE(desktop.Register());
    }
    EXPECT_EQ(desktop.Read(u"dotfiles/tresslin.desktop"_s), u"old entry\n"_s);
    for (const QString& folder : {u"dotfiles"_s, u"data/applications"_s})
        EXPECT_EQ(QDir(desktop.Path(folder)).entryList(QDir::Files | QDir::Hidden | QDir::System),
                  QStringList{u"tresslin.desktop"_s});
    EXPECT_FALSE(QFileInfo::exists(desktop.Path(u"data/mime/packages/tresslin.xml"_s)));

    ASSERT_TRUE(desktop.Register());
    EXPECT_TRUE(QFileInfo(entry).isSymLink());
    EXPECT_TRUE(desktop.Read(u"dotfiles/tresslin.desktop"_s).startsWith(u"Exec="_s));
}

TEST(Registration, TheUsersDefaultsAndAssociationsStayAsTheyAre) {
    // Whoever wrote them, the user or an earlier start: the program cannot tell, and a default
    // that names it may well be the user's choice.
    const QByteArray lists[] = {
        "[Default Applications]\ntext/x-log=tresslin.desktop;\n",
        "[Default Applications]\ntext/x-log=editor.desktop;tresslin.desktop;\n",
        "[Default Applications]\napplication/x-tresslin-log=editor.desktop;\n\n"
        "[Added Associations]\ntext/x-log=tresslin.desktop;\n",
        "[Default Applications]\napplication/x-tresslin-log=tresslin.desktop;editor.desktop;\n"
        "text/plain=editor.desktop;\n\n[Removed "
        "Associations]\napplication/x-tresslin-log=tresslin.desktop;\n",
    };
    for (const QByteArray& list : lists) {
        Desktop desktop;
        desktop.UsualLogType();
        desktop.Write(u"share/applications/editor.desktop"_s, editor);
        desktop.Write(u"config/mimeapps.list"_s, list);
        desktop.Write(u"data/applications/mimeapps.list"_s, list);
        ASSERT_TRUE(desktop.Register());
        EXPECT_EQ(desktop.Read(u"config/mimeapps.list"_s).toUtf8(), list);
        EXPECT_EQ(desktop.Read(u"data/applications/mimeapps.list"_s).toUtf8(), list);
    }
}

TEST(Registration, TheExecKeyQuotesAndEscapesOnlyWhatTheRulesAsk) {
    // The literals carry C++ escapes on top of the two layers tested. The path's one backslash
    // becomes two inside the quotes and four in the string value, which takes eight in the source.
    // A percent sign is doubled because a single one starts a field code such as %f, and that path
    // is also started through env.
    const struct {
        QString path;
        QString exec;
    } cases[] = {
        {u"/usr/bin/tresslin"_s, u"/usr/bin/tresslin"_s},
        {u"/opt/my apps/tresslin"_s, u"\"/opt/my apps/tresslin\""_s},
        {u"/opt/a=b,c@d+e/tresslin"_s, u"/opt/a=b,c@d+e/tresslin"_s},
        {u"/opt/it's/tresslin"_s, u"\"/opt/it's/tresslin\""_s},
        // Inside quotes ", `, $ and \ take a backslash, which a string value doubles.
        {u"/opt/\"$x`\\/tresslin"_s, u"\"/opt/\\\\\"\\\\$x\\\\`\\\\\\\\/tresslin\""_s},
        {u"/opt/100%/tresslin"_s, u"env /opt/100%%/tresslin"_s},
        {u"/opt/a\tb/tresslin"_s, u"\"/opt/a\\tb/tresslin\""_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CShellRegistration::QuoteExec(c.path), c.exec) << c.path.toStdString();
}

TEST(Registration, AnInstalledCopyLeavesTheUserNoEntryOfItsOwn) {
    Desktop desktop;
    desktop.UsualLogType();
    // PREFIX/bin/tresslin with PREFIX/share/applications/tresslin.desktop.
    desktop.Write(u"share/applications/tresslin.desktop"_s, "[Desktop Entry]\n");
    desktop.Write(u"bin/tresslin"_s, "program");
    const QString program = desktop.Path(u"bin/tresslin"_s);
    // What this copy wrote at an earlier start, and the type an older one wrote.
    desktop.Write(u"data/applications/tresslin.desktop"_s,
                  "Exec=" + program.toUtf8() + " -e %f\nMimeType=application/x-tresslin-log;\n");
    desktop.Write(u"data/mime/packages/tresslin.xml"_s, "<mime-info>older</mime-info>");
    ASSERT_TRUE(desktop.Make().InstalledWithEntry(program));
    ASSERT_TRUE(desktop.Register(program));
    EXPECT_FALSE(QFileInfo::exists(desktop.Path(u"data/applications/tresslin.desktop"_s)));
    EXPECT_FALSE(QFileInfo::exists(desktop.Path(u"data/mime/packages/tresslin.xml"_s)));

    // Another copy, and an entry the user made, are left alone.
    desktop.Write(u"data/applications/tresslin.desktop"_s, "[Desktop Entry]\nName=Mine\n");
    ASSERT_TRUE(desktop.Register(program));
    EXPECT_EQ(desktop.Read(u"data/applications/tresslin.desktop"_s),
              u"[Desktop Entry]\nName=Mine\n"_s);
    EXPECT_FALSE(desktop.Make().InstalledWithEntry(u"/opt/elsewhere/tresslin"_s));
}

TEST(Registration, RebuildsTheCachesOnlyWhenTheirFilesChange) {
    Desktop desktop;
    const QString mime = u"update-mime-database "_s + desktop.Path(u"data/mime"_s);
    const QString apps = u"update-desktop-database "_s + desktop.Path(u"data/applications"_s);
    ASSERT_TRUE(desktop.Register());
    EXPECT_EQ(desktop.runs, (QStringList{mime, apps}));
    // What the tools would have left.
    desktop.Write(u"data/mime/mime.cache"_s, "cache");
    desktop.Write(u"data/applications/mimeinfo.cache"_s, "[MIME Cache]\n");

    desktop.runs.clear();
    ASSERT_TRUE(desktop.Register());
    EXPECT_TRUE(desktop.runs.isEmpty()) << desktop.runs.join(u", "_s).toStdString();

    // The program moved: its entry changed, its type did not.
    ASSERT_TRUE(desktop.Register(u"/opt/tresslin"_s));
    EXPECT_EQ(desktop.runs, QStringList{apps});

    // A cache that was never built is built.
    desktop.runs.clear();
    ASSERT_TRUE(QFile::remove(desktop.Path(u"data/mime/mime.cache"_s)));
    ASSERT_TRUE(desktop.Register(u"/opt/tresslin"_s));
    EXPECT_EQ(desktop.runs, QStringList{mime});

    // A copy installed with the system's entry removes the user's type, a change to the
    // database (the entry of the copy in /opt stays); then nothing is.
    desktop.Write(u"share/applications/tresslin.desktop"_s, "[Desktop Entry]\n");
    desktop.Write(u"bin/tresslin"_s, "program");
    const QString installed = desktop.Path(u"bin/tresslin"_s);
    desktop.runs.clear();
    ASSERT_TRUE(desktop.Register(installed));
    EXPECT_EQ(desktop.runs, QStringList{mime});
    desktop.runs.clear();
    ASSERT_TRUE(desktop.Register(installed));
    EXPECT_TRUE(desktop.runs.isEmpty()) << desktop.runs.join(u", "_s).toStdString();

    // Where the desktop does not look, nothing is worth rebuilding.
    const ScopedEnv elsewhere("XDG_DATA_HOME", desktop.Path(u"elsewhere"_s));
    ASSERT_TRUE(desktop.Register(u"/usr/bin/tresslin"_s));
    EXPECT_TRUE(desktop.runs.isEmpty());
}

} // namespace
