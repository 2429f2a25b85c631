/*
 * Runs the program's desktop registration in a temporary folder tree and checks which files it
 * writes, keeps or removes. The fixture holds folders for the user's and the system's data and
 * configuration, and builds a new CShellRegistration on them for each call, so one registration
 * hands its results to the next through those files. A test usually writes the state of a desktop,
 * registers, then reads back the desktop entry, the MIME package and mimeapps.list. The cache
 * tools are not run: a recorder notes their command lines, which the last test compares and clears
 * step by step.
 */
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
// "config"), the system's ("share", "etc"), with the desktop looking where the test says.
class Desktop {
public:
    // The variables name the same folders as the paths in Make, but they are a separate input: the
    // last test redirects XDG_DATA_HOME alone and expects the tools to stay idle although the
    // paths are unchanged.
    Desktop()
        : m_dataHome("XDG_DATA_HOME", Path(u"data"_s)),
          m_dataDirs("XDG_DATA_DIRS", Path(u"share"_s)) {}

    QString Path(const QString& name) const { return m_dir.filePath(name); }
    // The runner set below captures this Desktop, so the returned object must not outlive it.
    CShellRegistration Make() {
        // The first two folders are the user's own, where the tests look for what was written. In
        // both lists the user's folder comes before the system's, which is the XDG order of
        // precedence.
        CShellRegistration::Paths paths{Path(u"data"_s),
                                        Path(u"config"_s),
                                        {Path(u"config"_s), Path(u"etc"_s)},
                                        {Path(u"data"_s), Path(u"share"_s)}};
        // The entry's template has two placeholders. For /opt/my apps/tresslin with the program's
        // own type they become the quoted path and "application/x-tresslin-log;", as the first
        // test spells out.
        CShellRegistration registration(u"tresslin"_s,
                                        u"Exec=@EXEC@ -e %f\nMimeType=@MIMETYPES@\n"_s,
                                        u"<mime-info/>"_s, paths);
        // Records the command in place of running it, so no cache file ever appears by itself; a
        // test that needs one writes it by hand.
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
        // A globs2 line reads weight:type:glob. The weight of 50 matters to the test that lets
        // heavier lines from the user's folder compete, and the *.c line is there to be passed
        // over.
        Write(u"share/mime/globs2"_s, "# generated\n50:text/x-log:*.log\n50:text/x-csrc:*.c\n");
        Write(u"share/mime/subclasses"_s, "text/x-log text/plain\n");
    }
    // A missing file reads as an empty string, just like an empty one, so tests that care about
    // absence ask QFileInfo::exists.
    QString Read(const QString& name) const {
        QFile file(Path(name));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    // Opening for writing creates no folders, hence the mkpath, and it truncates, so a second
    // Write to the same name replaces the text. A failed ASSERT_TRUE returns from this helper
    // only, not from the calling test.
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
            // Every header resets the flag, so a text/x-log line under [Added Associations] is not
            // taken for a default. The value keeps its semicolon: for "text/x-log=editor.desktop;"
            // the type has 10 characters, and mid(11) gives "editor.desktop;".
            if (line.startsWith(u'['))
                inSection = line == u"[Default Applications]"_s;
            else if (inSection && line.startsWith(type + u'='))
                return line.mid(type.size() + 1);
        }
        return {};
    }

    // One command line per tool run, in running order. It grows over successive registrations
    // until a test clears it.
    QStringList runs;

private:
    // Must be declared before the two ScopedEnv members, whose initialisers call Path and so need
    // the folder to exist. Destruction goes the other way: the environment objects go first, then
    // the folder is deleted.
    QTemporaryDir m_dir;
    ScopedEnv m_dataHome;
    ScopedEnv m_dataDirs;
};

// The tree starts empty, so nothing gives *.log a type. The entry, the package and the default
// must then all agree on the program's own type.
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

// A failed save may leave neither altered text, nor a stray temporary file, nor the later results
// of a registration. The same call must then succeed once renaming works again.
TEST(Registration, ItsFilesAreSavedAsALogIsWholeOrNotAtAll) {
    // The entry is a link into the user's own folder of desktop files: it stays a link, and the
    // file it leads to is the one saved.
    Desktop desktop;
    desktop.Write(u"dotfiles/tresslin.desktop"_s, "old entry\n");
    QDir().mkpath(desktop.Path(u"data/applications"_s));
    const QString entry = desktop.Path(u"data/applications/tresslin.desktop"_s);
    // A relative target is resolved from the link's own folder, data/applications, so two steps up
    // lead to the root of the temporary tree. The folder is made first because creating a link
    // does not create its parents.
    ASSERT_TRUE(QFile::link(u"../../dotfiles/tresslin.desktop"_s, entry));
    {
        // The returned object has to live across the Register call, and the inner block ends its
        // life before the second one, which needs a working rename.
        const auto noRename = CDocument::FileLayerSeam().Replace(std::make_shared<CNoRename>());
        EXPECT_FALSE(desktop.Register());
    }
    EXPECT_EQ(desktop.Read(u"dotfiles/tresslin.desktop"_s), u"old entry\n"_s);
    // Hidden and system files are listed too, so that a leftover temporary file shows up under any
    // name. The comparison is with the whole listing: one extra file in either folder fails it.
    for (const QString& folder : {u"dotfiles"_s, u"data/applications"_s})
        EXPECT_EQ(QDir(desktop.Path(folder)).entryList(QDir::Files | QDir::Hidden | QDir::System),
                  QStringList{u"tresslin.desktop"_s});
    // With the entry not saved, no default may name it and no type may be installed for it.
    EXPECT_FALSE(QFileInfo::exists(desktop.Path(u"config/mimeapps.list"_s)));
    EXPECT_FALSE(QFileInfo::exists(desktop.Path(u"data/mime/packages/tresslin.xml"_s)));

    ASSERT_TRUE(desktop.Register());
    EXPECT_TRUE(QFileInfo(entry).isSymLink());
    EXPECT_TRUE(desktop.Read(u"dotfiles/tresslin.desktop"_s).startsWith(u"Exec="_s));
}

// The result is ordered from the type itself to its remotest ancestor, and the tests compare it in
// that order.
TEST(Registration, TheLogTypeIsTheDesktopsHeaviestGlobWithAllItInheritsFrom) {
    Desktop desktop;
    // No globs2 file exists yet, and that yields an empty list, not an error and not
    // application/octet-stream alone.
    EXPECT_TRUE(desktop.Make().DesktopTypes(u"*.log"_s, ownType).isEmpty());
    desktop.UsualLogType();
    // The program's own type, once installed, is not the desktop's.
    desktop.Write(u"data/mime/globs2"_s, "80:application/x-tresslin-log:*.log\n");
    // By weight the 80 of the program's own type would beat the 50 of text/x-log, so this holds
    // only if ownType is left out before the heaviest is chosen. application/octet-stream closes
    // the list although no subclasses file mentions it.
    EXPECT_EQ(desktop.Make().DesktopTypes(u"*.log"_s, ownType),
              (QStringList{u"text/x-log"_s, u"text/plain"_s, u"application/octet-stream"_s}));
    // Replaces the line with weight 80. Now 60 beats 50 across two folders, and the ancestors are
    // followed over more than one step: x-trace to xml, then xml to text/plain.
    desktop.Write(u"data/mime/globs2"_s, "60:application/x-trace:*.log\n");
    desktop.Write(u"data/mime/subclasses"_s, "application/x-trace application/xml\n"
                                             "application/xml text/plain\n");
    EXPECT_EQ(desktop.Make().DesktopTypes(u"*.log"_s, ownType),
              (QStringList{u"application/x-trace"_s, u"application/xml"_s, u"text/plain"_s,
                           u"application/octet-stream"_s}));
}

TEST(Registration, TheApplicationThatOpenedLogFilesStaysTheirDefault) {
    const QByteArray pager = "[Desktop Entry]\nMimeType=text/x-log;\n";
    // The cases fix an order of precedence: a default for the type or a parent, then an
    // association the user added, then installed entries, where one for the type itself beats one
    // for its parent. The program takes the default only when these yield no other installed
    // application. A MimeType key in a [Desktop Action] group does not count, and an entry in a
    // subfolder is named with a dash, office/editor.desktop becoming office-editor.desktop.
    const struct {
        const char* what;
        std::vector<std::pair<QString, QByteArray>> files;
        QString wanted; // the default for text/x-log afterwards
    } cases[] = {
        {"an editor for the type .log files inherit from",
         {{u"share/applications/editor.desktop"_s, editor}},
         u"editor.desktop;"_s},
        {"an editor in a subfolder",
         {{u"share/applications/office/editor.desktop"_s, editor}},
         u"office-editor.desktop;"_s},
        {"an application for the type itself, above an editor for its parent",
         {{u"share/applications/editor.desktop"_s, editor},
          {u"share/applications/pager.desktop"_s, pager}},
         u"pager.desktop;"_s},
        {"a folder's cache",
         {{u"share/applications/mimeinfo.cache"_s, "[MIME Cache]\ntext/plain=editor.desktop;\n"},
          {u"share/applications/editor.desktop"_s, editor}},
         u"editor.desktop;"_s},
        {"an association the user added, above the system's entries",
         {{u"config/mimeapps.list"_s, "[Added Associations]\ntext/plain=pager.desktop;\n"},
          {u"share/applications/pager.desktop"_s, pager},
          {u"share/applications/editor.desktop"_s, editor}},
         u"pager.desktop;"_s},
        {"a default of the system for a parent, above an application for the type",
         {{u"etc/mimeapps.list"_s, "[Default Applications]\ntext/plain=editor.desktop;\n"},
          {u"share/applications/editor.desktop"_s, editor},
          {u"share/applications/pager.desktop"_s, pager}},
         u"editor.desktop;"_s},
        {"a default whose application is not installed",
         {{u"etc/mimeapps.list"_s, "[Default Applications]\ntext/plain=gone.desktop;\n"}},
         u"tresslin.desktop;"_s},
        {"an application for other types",
         {{u"share/applications/viewer.desktop"_s,
           "[Desktop Entry]\nMimeType=image/png;\n[Desktop Action New]\nMimeType=text/plain;\n"}},
         u"tresslin.desktop;"_s},
        {"a cache that names only the program",
         {{u"data/applications/mimeinfo.cache"_s, "[MIME Cache]\ntext/x-log=tresslin.desktop;\n"}},
         u"tresslin.desktop;"_s},
    };
    for (const auto& c : cases) {
        // A new tree for each case, so that no entry or default written for one case can decide
        // the next.
        Desktop desktop;
        desktop.UsualLogType();
        for (const auto& [file, text] : c.files)
            desktop.Write(file, text);
        ASSERT_TRUE(desktop.Register()) << c.what;
        // Offered in every case, among the programs that open .log files, with no type of its
        // own to shadow theirs.
        EXPECT_TRUE(desktop.Read(u"data/applications/tresslin.desktop"_s)
                        .contains(u"MimeType=text/x-log;\n"_s))
            << c.what;
        EXPECT_FALSE(QFileInfo::exists(desktop.Path(u"data/mime/packages/tresslin.xml"_s)));
        EXPECT_EQ(desktop.DefaultFor(u"text/x-log"_s), c.wanted) << c.what;
    }
}

// The cache lists no editor for text/plain, so trusting it alone would hand .log files to the
// program.
TEST(Registration, AnEditorInstalledSinceItsFolderCacheWasBuiltCounts) {
    Desktop desktop;
    desktop.UsualLogType();
    desktop.Write(u"share/applications/mimeinfo.cache"_s,
                  "[MIME Cache]\nimage/png=viewer.desktop;\n");
    QFile cache(desktop.Path(u"share/applications/mimeinfo.cache"_s));
    // ReadWrite keeps the contents, which WriteOnly would truncate, and setFileTime needs an open
    // file. Setting the cache back an hour makes the editor's entry, written next, clearly newer
    // whatever the resolution of the file system's clock.
    ASSERT_TRUE(cache.open(QIODevice::ReadWrite));
    ASSERT_TRUE(cache.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                  QFileDevice::FileModificationTime));
    cache.close();
    desktop.Write(u"share/applications/editor.desktop"_s, editor);
    ASSERT_TRUE(desktop.Register());
    EXPECT_EQ(desktop.DefaultFor(u"text/x-log"_s), u"editor.desktop;"_s);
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

// Follows one mimeapps.list through four registrations, each starting from what the last one left.
// The image/png lines must come through untouched, and a new default goes at the end of its
// section, before the blank line.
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
    // The line for the program's own type is removed, not just joined by a new one, since the
    // package that defined that type goes as well.
    ASSERT_TRUE(desktop.Register());
    EXPECT_FALSE(QFileInfo::exists(desktop.Path(u"data/mime/packages/tresslin.xml"_s)));
    EXPECT_EQ(desktop.Read(u"config/mimeapps.list"_s),
              u"[Default Applications]\nimage/png=viewer.desktop;\n"
              u"text/x-log=tresslin.desktop;\n\n"
              u"[Added Associations]\nimage/png=viewer.desktop;\n"_s);

    // An editor is installed: .log files go back to it, and stay there.
    desktop.Write(u"share/applications/editor.desktop"_s, editor);
    // The default named the program only because nothing else opened the type, so it gives way as
    // soon as an editor does.
    ASSERT_TRUE(desktop.Register());
    const QString list = u"[Default Applications]\nimage/png=viewer.desktop;\n"
                         u"text/x-log=editor.desktop;\n\n"
                         u"[Added Associations]\nimage/png=viewer.desktop;\n"_s;
    EXPECT_EQ(desktop.Read(u"config/mimeapps.list"_s), list);
    // With the editor gone its line still stays: a default that names another application is not
    // taken back.
    ASSERT_TRUE(QFile::remove(desktop.Path(u"share/applications/editor.desktop"_s)));
    ASSERT_TRUE(desktop.Register());
    EXPECT_EQ(desktop.Read(u"config/mimeapps.list"_s), list);
}

TEST(Registration, AnInstalledCopyLeavesTheUserNoEntryOfItsOwn) {
    Desktop desktop;
    desktop.UsualLogType();
    // PREFIX/bin/tresslin with PREFIX/share/applications/tresslin.desktop.
    desktop.Write(u"share/applications/tresslin.desktop"_s, "[Desktop Entry]\n");
    desktop.Write(u"bin/tresslin"_s, "program");
    const QString program = desktop.Path(u"bin/tresslin"_s);
    // What this copy wrote at an earlier start.
    desktop.Write(u"data/applications/tresslin.desktop"_s,
                  "Exec=" + program.toUtf8() + " -e %f\nMimeType=text/x-log;\n");
    // Guards the rest of the test: the entry under share stands beside the bin folder that holds
    // this program, which makes it an installed copy.
    ASSERT_TRUE(desktop.Make().InstalledWithEntry(program));
    ASSERT_TRUE(desktop.Register(program));
    EXPECT_FALSE(QFileInfo::exists(desktop.Path(u"data/applications/tresslin.desktop"_s)));
    // The system's entry opens the program's own type: the log type is added for the user.
    EXPECT_EQ(desktop.Read(u"config/mimeapps.list"_s),
              u"[Default Applications]\ntext/x-log=tresslin.desktop;\n\n"
              u"[Added Associations]\ntext/x-log=tresslin.desktop;\n"_s);

    // Another copy, and an entry the user made, are left alone.
    desktop.Write(u"data/applications/tresslin.desktop"_s, "[Desktop Entry]\nName=Mine\n");
    // Unlike the entry removed above, this one has no Exec line that leads to the program, so it
    // has to survive.
    ASSERT_TRUE(desktop.Register(program));
    EXPECT_EQ(desktop.Read(u"data/applications/tresslin.desktop"_s),
              u"[Desktop Entry]\nName=Mine\n"_s);
    EXPECT_FALSE(desktop.Make().InstalledWithEntry(u"/opt/elsewhere/tresslin"_s));
}

TEST(Registration, RebuildsTheCachesOnlyWhenTheirFilesChange) {
    Desktop desktop;
    // The same form the recorder produces: tool, space, folder. Each tool is given the folder
    // whose cache it builds.
    const QString mime = u"update-mime-database "_s + desktop.Path(u"data/mime"_s);
    const QString apps = u"update-desktop-database "_s + desktop.Path(u"data/applications"_s);
    ASSERT_TRUE(desktop.Register());
    // The comparison includes the order: the MIME database is rebuilt before the desktop entries
    // that refer to its types.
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
    // No registered file changes here, so the missing cache is the only reason for the run, and it
    // concerns one tool alone.
    ASSERT_TRUE(QFile::remove(desktop.Path(u"data/mime/mime.cache"_s)));
    ASSERT_TRUE(desktop.Register(u"/opt/tresslin"_s));
    EXPECT_EQ(desktop.runs, QStringList{mime});

    // The program's type removed is a change to the database as well; then nothing is.
    desktop.UsualLogType();
    desktop.runs.clear();
    ASSERT_TRUE(desktop.Register(u"/opt/tresslin"_s));
    // Both run because the package is deleted and the entry's MimeType changes from the program's
    // own type to text/x-log.
    EXPECT_EQ(desktop.runs, (QStringList{mime, apps}));
    desktop.runs.clear();
    ASSERT_TRUE(desktop.Register(u"/opt/tresslin"_s));
    // mime.cache is still missing, as the recorder builds nothing, yet no run is due now that the
    // program has no package in that folder.
    EXPECT_TRUE(desktop.runs.isEmpty()) << desktop.runs.join(u", "_s).toStdString();

    // Where the desktop does not look, nothing is worth rebuilding.
    const ScopedEnv elsewhere("XDG_DATA_HOME", desktop.Path(u"elsewhere"_s));
    // Going back from /opt/tresslin to /usr/bin/tresslin changes the entry, which brought a run of
    // the desktop tool earlier in this test. The empty list therefore shows the effect of the
    // redirected variable, not of unchanged files.
    ASSERT_TRUE(desktop.Register(u"/usr/bin/tresslin"_s));
    EXPECT_TRUE(desktop.runs.isEmpty());
}

} // namespace
