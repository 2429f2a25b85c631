#include "platform/ui/ShellRegistration.h"
#include "resources/ShellResources.h"
#include "support/ScopedEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A throwaway home and system, with the program's own registration files, read by the
// desktop's real clients: GLib's gio, xdg-utils' xdg-mime, desktop-file-validate.
class ClientDesktop {
public:
    // Two environments are set up. The ScopedEnv members change this process for the registration
    // code, and m_env is what the tools started by Run see; both must name the same data folders,
    // or the tools would look elsewhere than the program wrote.
    ClientDesktop()
        : m_dataHome("XDG_DATA_HOME", Path(u"home/.local/share"_s)),
          m_dataDirs("XDG_DATA_DIRS", Path(u"share"_s)) {
        QDir().mkpath(Path(u"home"_s));
        m_env.insert(u"HOME"_s, Path(u"home"_s));
        m_env.insert(u"XDG_DATA_HOME"_s, Path(u"home/.local/share"_s));
        m_env.insert(u"XDG_CONFIG_HOME"_s, Path(u"home/.config"_s));
        m_env.insert(u"XDG_DATA_DIRS"_s, Path(u"share"_s));
        m_env.insert(u"XDG_CONFIG_DIRS"_s, Path(u"etc"_s));
        // Without these the tools take no particular desktop and find no running session. A
        // desktop name could bring in defaults of its own, and a bus or display could carry a
        // request to the tester's real desktop.
        for (const QString& name : {u"XDG_CURRENT_DESKTOP"_s, u"DESKTOP_SESSION"_s, u"DISPLAY"_s,
                                    u"WAYLAND_DISPLAY"_s, u"DBUS_SESSION_BUS_ADDRESS"_s})
            m_env.remove(name);
        // Keeps GLib to its built-in local file access, with no service needed for it.
        m_env.insert(u"GIO_USE_VFS"_s, u"local"_s);
    }

    QString Path(const QString& name) const { return m_dir.filePath(name); }
    // Missing parent folders are made first, so callers may name a path of any depth. A failed
    // ASSERT leaves only this function; the calling test goes on with the failure recorded.
    void Write(const QString& name, const QByteArray& text, bool bProgram = false) const {
        QDir().mkpath(QFileInfo(Path(name)).absolutePath());
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        if (bProgram)
            file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    }
    // A program that writes the arguments it was started with into `marker`.
    void Program(const QString& name, const QString& marker) const {
        // "$*" joins the arguments with spaces into one line: -e and /x/trips.log are written as
        // "-e /x/trips.log". The single quotes around the marker path let it contain spaces.
        Write(name, "#!/bin/sh\nprintf '%s\\n' \"$*\" > '" + Path(marker).toUtf8() + "'\n", true);
    }
    // The MIME database of a usual desktop: .log files are text/x-log, a kind of text/plain.
    void UsualLogType() const {
        Write(u"share/mime/globs2"_s, "50:text/x-log:*.log\n50:text/plain:*.txt\n");
        // This row makes text/x-log a subclass of text/plain, which is why an application that
        // names only text/plain can be the default for .log files.
        Write(u"share/mime/subclasses"_s, "text/x-log text/plain\n");
    }
    // A text editor for text/plain that writes down what it was asked to open.
    void Editor() const {
        Program(u"bin/editor"_s, u"editor-opened"_s);
        Write(u"share/applications/editor.desktop"_s,
              "[Desktop Entry]\nType=Application\nName=Editor\nExec=" +
                  Path(u"bin/editor"_s).toUtf8() + " %f\nMimeType=text/plain;\n");
        // As its package's installation leaves it: GLib finds applications through the cache.
        Run(u"update-desktop-database"_s, {Path(u"share/applications"_s)});
    }

    // The paths point at the same folders as m_env, with the user's folder before the system's in
    // both search lists. The program need not exist, since only its path is handed on.
    bool Register(const QString& program) {
        const CShellRegistration::Paths paths{Path(u"home/.local/share"_s),
                                              Path(u"home/.config"_s),
                                              {Path(u"home/.config"_s), Path(u"etc"_s)},
                                              {Path(u"home/.local/share"_s), Path(u"share"_s)}};
        CShellRegistration registration(u"tresslin"_s, DesktopEntryResource(), MimeInfoResource(),
                                        paths);
        // Tools that the registration starts go through Run and so get the throwaway environment;
        // otherwise they would update the tester's own databases. Their exit codes are dropped
        // here, and a failure shows in what the clients report later.
        registration.SetToolRunner(
            [this](const QString& tool, const QStringList& arguments) { Run(tool, arguments); });
        return registration.Register(program, LogMimeType(), u"*.log"_s);
    }

    // The tool's exit code and output; -1 when it could not run.
    std::pair<int, QString> Run(const QString& tool, const QStringList& arguments) const {
        QProcess process;
        process.setProcessEnvironment(m_env);
        process.start(tool, arguments);
        // waitForFinished is false both after ten seconds and when the tool never started; a crash
        // is caught by the exit status. All three give -1, which no expected code equals.
        if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit)
            return {-1, QString()};
        // Error output is appended to the normal output, so a comparison with the whole text also
        // fails on a warning.
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput() +
                                                      process.readAllStandardError())};
    }
    // What a program started through `marker`'s Program was given, once it has run.
    QString Opened(const QString& marker) const {
        QFile file(Path(marker));
        // The opener may return before the program it started has written anything, and the shell
        // creates the marker empty before printf fills it. Hence the wait for a size above zero;
        // after five seconds the result is empty.
        if (!QTest::qWaitFor([&] { return file.exists() && file.size() > 0; }, 5000))
            return QString();
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed()
                                              : QString();
    }
    // `gio mime TYPE`: its default application and whether `app` is among those registered.
    QString GioDefault(const QString& type) const {
        // The answer is what stands between the first ": " and the end of the first line. For "x:
        // a.desktop\n" the colon is at 1 and the newline at 12, so mid(3, 9) gives "a.desktop".
        // With no ": " there is no default and the result is empty.
        const QString text = Run(u"gio"_s, {u"mime"_s, type}).second;
        const qsizetype at = text.indexOf(u": "_s);
        return at < 0 ? QString() : text.mid(at + 2, text.indexOf(u'\n') - at - 2);
    }
    // The search starts at the heading, so the default named on the line before it does not count.
    // The tab and newline around the name demand a whole entry, not a part of a longer one.
    bool GioRegistered(const QString& type, const QString& app) const {
        const QString text = Run(u"gio"_s, {u"mime"_s, type}).second;
        const qsizetype at = text.indexOf(u"Registered applications:"_s);
        return at >= 0 && text.indexOf(u'\t' + app + u'\n', at) >= 0;
    }

private:
    // Declared first because the members below build their values from its path. Destruction runs
    // backwards, so the variables are put back before the folder is removed.
    QTemporaryDir m_dir;
    ScopedEnv m_dataHome;
    ScopedEnv m_dataDirs;
    QProcessEnvironment m_env = QProcessEnvironment::systemEnvironment();
};

// Looks along this process's PATH, which m_env passes on unchanged to the tools.
bool Have(const QString& tool) {
    return !QStandardPaths::findExecutable(tool).isEmpty();
}

TEST(DesktopClients, ATextEditorKeepsLogFilesAndTheProgramIsOfferedBesideIt) {
    if (!Have(u"gio"_s) || !Have(u"update-desktop-database"_s))
        GTEST_SKIP() << "gio (libglib2.0-bin) or desktop-file-utils is not installed";
    ClientDesktop desktop;
    desktop.UsualLogType();
    desktop.Editor();
    desktop.Program(u"bin/tresslin"_s, u"tresslin-opened"_s);
    desktop.Write(u"Xorg.0.log"_s, "[    0.000] X.Org X Server 1.21\n");
    // The editor must be the default before the registration, or the same answer afterwards would
    // not show that it was kept.
    ASSERT_EQ(desktop.GioDefault(u"text/x-log"_s), u"editor.desktop"_s);

    ASSERT_TRUE(desktop.Register(desktop.Path(u"bin/tresslin"_s)));
    EXPECT_EQ(desktop.GioDefault(u"text/x-log"_s), u"editor.desktop"_s);
    EXPECT_TRUE(desktop.GioRegistered(u"text/x-log"_s, u"tresslin.desktop"_s));
    EXPECT_EQ(desktop.Run(u"gio"_s, {u"open"_s, desktop.Path(u"Xorg.0.log"_s)}).first, 0);
    // Opened waits until the editor has run. With the open known to be carried out, the missing
    // marker of the other program then means that it was not started.
    EXPECT_EQ(desktop.Opened(u"editor-opened"_s), desktop.Path(u"Xorg.0.log"_s));
    EXPECT_FALSE(QFileInfo::exists(desktop.Path(u"tresslin-opened"_s)));
    // xdg-mime is a second opinion and not a condition of the test. Its expected text keeps the
    // newline, since Run does not trim.
    if (Have(u"xdg-mime"_s)) {
        EXPECT_EQ(desktop.Run(u"xdg-mime"_s, {u"query"_s, u"default"_s, u"text/x-log"_s}).second,
                  u"editor.desktop\n"_s);
    }
}

TEST(DesktopClients, WithNoOtherApplicationTheProgramOpensLogFiles) {
    if (!Have(u"gio"_s) || !Have(u"update-desktop-database"_s) || !Have(u"update-mime-database"_s))
        GTEST_SKIP() << "gio (libglib2.0-bin), desktop-file-utils or shared-mime-info is missing";
    // The program lives where a path must be quoted and a % escaped.
    const QString program = u"my 100% apps/tresslin"_s;
    // In the second case no table names a type for .log, so the type must come from the
    // registration itself; that is why update-mime-database is required above.
    const struct {
        const char* what;
        bool bUsualType;
        QString type;
    } cases[] = {
        {"a desktop whose .log files are text/x-log", true, u"text/x-log"_s},
        {"a desktop that knows no type for .log files", false, LogMimeType()},
    };
    for (const auto& c : cases) {
        // A fresh desktop for each case, so the type registered in one cannot answer for the
        // other.
        ClientDesktop desktop;
        if (c.bUsualType)
            desktop.UsualLogType();
        desktop.Program(program, u"tresslin-opened"_s);
        desktop.Write(u"trips.log"_s, "log");
        ASSERT_TRUE(desktop.Register(desktop.Path(program))) << c.what;
        EXPECT_EQ(desktop.GioDefault(c.type), u"tresslin.desktop"_s) << c.what;
        EXPECT_EQ(desktop.Run(u"gio"_s, {u"open"_s, desktop.Path(u"trips.log"_s)}).first, 0);
        // The marker holds the whole argument line: the option -e, a space and the path of the
        // file.
        EXPECT_EQ(desktop.Opened(u"tresslin-opened"_s), u"-e "_s + desktop.Path(u"trips.log"_s))
            << c.what;
    }
}

TEST(DesktopClients, TheWrittenEntryIsValidWhereverTheProgramLives) {
    if (!Have(u"desktop-file-validate"_s))
        GTEST_SKIP() << "desktop-file-validate (desktop-file-utils) is not installed";
    // A plain path, one with a space and a percent sign, and one with both kinds of quote and a
    // dollar sign. The test creates none of these programs, as only the entry's text is examined.
    for (const QString& program : {u"/usr/bin/tresslin"_s, u"/opt/my apps/100%/tresslin"_s,
                                   u"/opt/it's \"$x\"/tresslin"_s}) {
        ClientDesktop desktop;
        ASSERT_TRUE(desktop.Register(program));
        const auto [code, text] =
            desktop.Run(u"desktop-file-validate"_s,
                        {desktop.Path(u"home/.local/share/applications/tresslin.desktop"_s)});
        EXPECT_EQ(code, 0) << program.toStdString() << ": " << text.toStdString();
        // The validator can print warnings and still exit with 0, so the output must be empty as
        // well.
        EXPECT_EQ(text, QString()) << program.toStdString();
    }
}

} // namespace
