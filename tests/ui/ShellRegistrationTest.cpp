#include "platform/ui/ShellRegistration.h"
#include "support/ScopedEnv.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString ownType = u"application/x-tresslin-log"_s;
const QByteArray editor = "[Desktop Entry]\nType=Application\nName=Editor\nExec=editor %f\n"
                          "MimeType=text/plain;text/x-csrc;\n";

// A desktop in folders of the test's own: the user's data and configuration ("data",
// "config"), the system's ("share", "etc"), with the desktop looking where the test says.
class Desktop {
public:
    Desktop()
        : m_dataHome("XDG_DATA_HOME", Path(u"data"_s)),
          m_dataDirs("XDG_DATA_DIRS", Path(u"share"_s)) {}

    QString Path(const QString& name) const { return m_dir.filePath(name); }
    CShellRegistration Make() {
        CShellRegistration::Paths paths{Path(u"data"_s),
                                        Path(u"config"_s),
                                        {Path(u"config"_s), Path(u"etc"_s)},
                                        {Path(u"data"_s), Path(u"share"_s)}};
        CShellRegistration registration(u"tresslin"_s,
                                        u"Exec=@EXEC@ -e %f\nMimeType=@MIMETYPES@\n"_s,
                                        u"<mime-info/>"_s, paths);
        registration.SetToolRunner([this](const QString& tool, const QStringList& arguments) {
            runs.append(tool + u' ' + arguments.join(u' '));
        });
        return registration;
    }
    bool Register(const QString& program = u"/usr/bin/tresslin"_s) {
        return Make().Register(program, ownType, u"*.log"_s);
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
    // The user's default for `type`, as the desktop reads it.
    QString DefaultFor(const QString& type) const {
        bool inSection = false;
        for (const QString& line : Read(u"config/mimeapps.list"_s).split(u'\n')) {
            if (line.startsWith(u'['))
                inSection = line == u"[Default Applications]"_s;
            else if (inSection && line.startsWith(type + u'='))
                return line.mid(type.size() + 1);
        }
        return {};
    }

    QStringList runs;

private:
    QTemporaryDir m_dir;
    ScopedEnv m_dataHome;
    ScopedEnv m_dataDirs;
};

TEST(Registration, WhereLogFilesHaveNoTypeItInstallsItsOwnAndBecomesItsDefault) {
    Desktop desktop;
    ASSERT_TRUE(desktop.Register(u"/opt/my apps/tresslin"_s));
    EXPECT_EQ(desktop.Read(u"data/applications/tresslin.desktop"_s),
              u"Exec=\"/opt/my apps/tresslin\" -e %f\nMimeType=application/x-tresslin-log;\n"_s);
    EXPECT_EQ(desktop.Read(u"data/mime/packages/tresslin.xml"_s), u"<mime-info/>"_s);
    const QString list = desktop.Read(u"config/mimeapps.list"_s);
    EXPECT_EQ(list, u"[Default Applications]\napplication/x-tresslin-log=tresslin.desktop;\n"_s);
    // Every start registers again, and changes nothing that is already so.
    ASSERT_TRUE(desktop.Register(u"/opt/my apps/tresslin"_s));
    EXPECT_EQ(desktop.Read(u"config/mimeapps.list"_s), list);
}

TEST(Registration, TheLogTypeIsTheDesktopsHeaviestGlobWithAllItInheritsFrom) {
    Desktop desktop;
    EXPECT_TRUE(desktop.Make().DesktopTypes(u"*.log"_s, ownType).isEmpty());
    desktop.UsualLogType();
    // The program's own type, once installed, is not the desktop's.
    desktop.Write(u"data/mime/globs2"_s, "80:application/x-tresslin-log:*.log\n");
    EXPECT_EQ(desktop.Make().DesktopTypes(u"*.log"_s, ownType),
              (QStringList{u"text/x-log"_s, u"text/plain"_s, u"application/octet-stream"_s}));
    desktop.Write(u"data/mime/globs2"_s, "60:application/x-trace:*.log\n");
    desktop.Write(u"data/mime/subclasses"_s, "application/x-trace application/xml\n"
                                             "application/xml text/plain\n");
    EXPECT_EQ(desktop.Make().DesktopTypes(u"*.log"_s, ownType),
              (QStringList{u"application/x-trace"_s, u"application/xml"_s, u"text/plain"_s,
                           u"application/octet-stream"_s}));
}

TEST(Registration, BecomesTheLogTypesDefaultOnlyWhenNoInstalledApplicationOpensItOrItsParents) {
    const struct {
        const char* what;
        QString file;
        QByteArray text;
        bool bDefault;
    } cases[] = {
        {"an editor for the type .log files inherit from", u"share/applications/editor.desktop"_s,
         editor, false},
        {"an editor in a subfolder", u"share/applications/office/editor.desktop"_s, editor, false},
        {"an editor for the type itself", u"share/applications/pager.desktop"_s,
         "[Desktop Entry]\nMimeType=text/x-log;\n", false},
        {"a folder's cache", u"share/applications/mimeinfo.cache"_s,
         "[MIME Cache]\ntext/plain=editor.desktop;\n", false},
        {"an association the user added", u"config/mimeapps.list"_s,
         "[Added Associations]\ntext/x-log=viewer.desktop;\n", false},
        {"a default of the system", u"etc/mimeapps.list"_s,
         "[Default Applications]\ntext/plain=editor.desktop;\n", false},
        {"an application for other types", u"share/applications/viewer.desktop"_s,
         "[Desktop Entry]\nMimeType=image/png;\n[Desktop Action New]\nMimeType=text/plain;\n",
         true},
        {"a cache that names only the program", u"data/applications/mimeinfo.cache"_s,
         "[MIME Cache]\ntext/x-log=tresslin.desktop;\n", true},
    };
    for (const auto& c : cases) {
        Desktop desktop;
        desktop.UsualLogType();
        desktop.Write(c.file, c.text);
        ASSERT_TRUE(desktop.Register()) << c.what;
        // Offered in every case, among the programs that open .log files, with no type of its
        // own to shadow theirs.
        EXPECT_TRUE(desktop.Read(u"data/applications/tresslin.desktop"_s)
                        .contains(u"MimeType=text/x-log;\n"_s))
            << c.what;
        EXPECT_FALSE(QFileInfo::exists(desktop.Path(u"data/mime/packages/tresslin.xml"_s)));
        EXPECT_EQ(desktop.DefaultFor(u"text/x-log"_s),
                  c.bDefault ? u"tresslin.desktop;"_s : QString())
            << c.what;
    }
}

TEST(Registration, AnEditorInstalledSinceItsFolderCacheWasBuiltCounts) {
    Desktop desktop;
    desktop.UsualLogType();
    desktop.Write(u"share/applications/mimeinfo.cache"_s,
                  "[MIME Cache]\nimage/png=viewer.desktop;\n");
    QFile cache(desktop.Path(u"share/applications/mimeinfo.cache"_s));
    ASSERT_TRUE(cache.open(QIODevice::ReadWrite));
    ASSERT_TRUE(cache.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                  QFileDevice::FileModificationTime));
    cache.close();
    desktop.Write(u"share/applications/editor.desktop"_s, editor);
    ASSERT_TRUE(desktop.Register());
    EXPECT_EQ(desktop.DefaultFor(u"text/x-log"_s), QString());
}

TEST(Registration, GivesUpWhatTheRuleNoLongerGivesAndKeepsTheUsersLines) {
    Desktop desktop;
    desktop.Write(u"config/mimeapps.list"_s, "[Default Applications]\nimage/png=viewer.desktop;\n\n"
                                             "[Added Associations]\nimage/png=viewer.desktop;\n");
    ASSERT_TRUE(desktop.Register());
    EXPECT_EQ(desktop.Read(u"config/mimeapps.list"_s),
              u"[Default Applications]\nimage/png=viewer.desktop;\n"
              u"application/x-tresslin-log=tresslin.desktop;\n\n"
              u"[Added Associations]\nimage/png=viewer.desktop;\n"_s);

    // The desktop learns a type for .log files: the program's own type goes, and its default.
    desktop.UsualLogType();
    ASSERT_TRUE(desktop.Register());
    EXPECT_FALSE(QFileInfo::exists(desktop.Path(u"data/mime/packages/tresslin.xml"_s)));
    EXPECT_EQ(desktop.Read(u"config/mimeapps.list"_s),
              u"[Default Applications]\nimage/png=viewer.desktop;\n"
              u"text/x-log=tresslin.desktop;\n\n"
              u"[Added Associations]\nimage/png=viewer.desktop;\n"_s);

    // An editor is installed: the default for .log files goes too.
    desktop.Write(u"share/applications/editor.desktop"_s, editor);
    ASSERT_TRUE(desktop.Register());
    EXPECT_EQ(desktop.Read(u"config/mimeapps.list"_s),
              u"[Default Applications]\nimage/png=viewer.desktop;\n\n"
              u"[Added Associations]\nimage/png=viewer.desktop;\n"_s);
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

    // The program's type removed is a change to the database as well; then nothing is.
    desktop.UsualLogType();
    desktop.runs.clear();
    ASSERT_TRUE(desktop.Register(u"/opt/tresslin"_s));
    EXPECT_EQ(desktop.runs, (QStringList{mime, apps}));
    desktop.runs.clear();
    ASSERT_TRUE(desktop.Register(u"/opt/tresslin"_s));
    EXPECT_TRUE(desktop.runs.isEmpty()) << desktop.runs.join(u", "_s).toStdString();

    // Where the desktop does not look, nothing is worth rebuilding.
    const ScopedEnv elsewhere("XDG_DATA_HOME", desktop.Path(u"elsewhere"_s));
    ASSERT_TRUE(desktop.Register(u"/usr/bin/tresslin"_s));
    EXPECT_TRUE(desktop.runs.isEmpty());
}

} // namespace
