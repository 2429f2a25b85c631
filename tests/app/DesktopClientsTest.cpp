// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/ShellRegistration.h"
#include "resources/ShellResources.h"
#include "support/ExampleLog.h"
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
// desktop's real clients: GLib's gio, shared-mime-info, desktop-file-utils.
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
        Write(name, "#!/bin/sh\nprintf '%s\\n' \"$*\" > '" + Path(marker).toUtf8() + "'\n", true);
    }
    // The MIME database of a usual desktop: .log files are text/x-log, a kind of text/plain.
    void UsualLogType() const {
        Write(u"share/mime/packages/desktop.xml"_s,
              "<?xml version=\"1.0\"?>\n"
              "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
              "<mime-type type=\"text/plain\"><glob pattern=\"*.txt\"/></mime-type>\n"
              "<mime-type type=\"text/x-log\"><sub-class-of type=\"text/plain\"/>"
              "<glob pattern=\"*.log\"/></mime-type>\n</mime-info>\n");
        Run(u"update-mime-database"_s, {Path(u"share/mime"_s)});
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

    bool Register(const QString& program) {
        const CShellRegistration::Paths paths{Path(u"home/.local/share"_s),
                                              {Path(u"home/.local/share"_s), Path(u"share"_s)}};
        CShellRegistration registration(u"tresslin"_s, DesktopEntryResource(), MimeInfoResource(),
                                        paths);
        registration.SetToolRunner(
            [this](const QString& tool, const QStringList& arguments) { Run(tool, arguments); });
        return registration.Register(program, LogMimeType());
    }

    // The tool's exit code and output; -1 when it could not run.
    std::pair<int, QString> Run(const QString& tool, const QStringList& arguments) const {
        QProcess process;
        process.setProcessEnvironment(m_env);
        process.start(tool, arguments);
        if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit)
            return {-1, QString()};
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput() +
                                                      process.readAllStandardError())};
    }
    // What a program started through `marker`'s Program was given, once it has run; the
    // marker goes, ready for the next start.
    QString Opened(const QString& marker) const {
        QFile file(Path(marker));
        if (!QTest::qWaitFor([&] { return file.exists() && file.size() > 0; }, 5000))
            return QString();
        QString text = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed()
                                                      : QString();
        file.remove();
        return text;
    }
    QString GioType(const QString& name) const {
        const QString text =
            Run(u"gio"_s, {u"info"_s, u"-a"_s, u"standard::content-type"_s, Path(name)}).second;
        const QString key = u"standard::content-type: "_s;
        const qsizetype at = text.indexOf(key);
        return at < 0 ? QString() : text.mid(at + key.size()).section(u'\n', 0, 0);
    }
    // `gio mime TYPE`: its default application.
    QString GioDefault(const QString& type) const {
        const QString text = Run(u"gio"_s, {u"mime"_s, type}).second;
        const qsizetype at = text.indexOf(u": "_s);
        return at < 0 ? QString() : text.mid(at + 2, text.indexOf(u'\n') - at - 2);
    }
    // A desktop with an editor for text, the program, and a log of each kind. The program in
    // the system's bin/ comes with its entry and type there, as its package installs them.
    void Usual(const QString& program) const {
        if (program == u"bin/tresslin"_s) {
            Write(u"share/mime/packages/tresslin.xml"_s, MimeInfoResource().toUtf8());
            QString entry = DesktopEntryResource();
            entry.replace(u"@EXEC@"_s, Path(program)).replace(u"@MIMETYPES@"_s, LogMimeType());
            Write(u"share/applications/tresslin.desktop"_s, entry.toUtf8());
        }
        UsualLogType();
        Editor();
        Program(program, u"tresslin-opened"_s);
        Write(u"Xorg.0.log"_s, "[    0.000] X.Org X Server 1.21\n");
        Write(u"trips.log"_s, ExampleBytes());
        // No trip: the first class record is the maintenance entry's, or the expense's.
        LogBytes head;
        head.Str("1994").Str("Lumo").Str("Vester").I32(500).I32(500).I32(0).I32(0);
        head.Str("0.00").Str("$      0.00").F32(0.0f).Trip(0, "", "", 0, 0, 0).U16(0);
        Write(
            u"maintenance.log"_s,
            LogBytes(head).U16(1).NewClass(0, "CMaintenance").Str("04/20/94").Str("Oil").I32(730));
        Write(u"expenses.log"_s, LogBytes(head)
                                     .U16(0)
                                     .U16(1)
                                     .NewClass(0, "CExpense")
                                     .Str("Gas")
                                     .Str("04/18/94")
                                     .Str("")
                                     .F32(5.0f));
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

bool HaveDesktopTools() {
    return Have(u"gio"_s) && Have(u"update-desktop-database"_s) && Have(u"update-mime-database"_s);
}

TEST(DesktopClients, TheContentTellsTheProgramsLogsFromTextLogsAndEachOpensInItsOwnProgram) {
    if (!HaveDesktopTools())
        GTEST_SKIP() << "gio (libglib2.0-bin), desktop-file-utils or shared-mime-info is missing";
    const struct {
        QString file;
        QString type;
        QString marker;
        QString arguments;
    } cases[] = {
        {u"Xorg.0.log"_s, u"text/x-log"_s, u"editor-opened"_s, u""_s},
        {u"trips.log"_s, LogMimeType(), u"tresslin-opened"_s, u"-e "_s},
        {u"maintenance.log"_s, LogMimeType(), u"tresslin-opened"_s, u"-e "_s},
        {u"expenses.log"_s, LogMimeType(), u"tresslin-opened"_s, u"-e "_s},
    };
    // A build that registers itself for the user, where a path must be quoted and a % escaped,
    // and an installed copy.
    for (const QString& program : {u"my 100% apps/tresslin"_s, u"bin/tresslin"_s}) {
        ClientDesktop desktop;
        desktop.Usual(program);
        ASSERT_TRUE(desktop.Register(desktop.Path(program)));
        for (const auto& c : cases) {
            const std::string what = program.toStdString() + ", " + c.file.toStdString();
            EXPECT_EQ(desktop.GioType(c.file).toStdString(), c.type.toStdString()) << what;
            EXPECT_EQ(desktop.Run(u"gio"_s, {u"open"_s, desktop.Path(c.file)}).first, 0) << what;
            EXPECT_EQ(desktop.Opened(c.marker).toStdString(),
                      (c.arguments + desktop.Path(c.file)).toStdString())
                << what;
        }
        EXPECT_FALSE(QFileInfo::exists(desktop.Path(u"editor-opened"_s)));
        EXPECT_FALSE(QFileInfo::exists(desktop.Path(u"tresslin-opened"_s)));
    }
}

TEST(DesktopClients, TheDefaultsTheUserSetStayAtTheNextStart) {
    if (!HaveDesktopTools())
        GTEST_SKIP() << "gio (libglib2.0-bin), desktop-file-utils or shared-mime-info is missing";
    const struct {
        QByteArray line; // under [Default Applications]
        QString file;
        QString marker;
    } cases[] = {
        {"text/x-log=tresslin.desktop;", u"Xorg.0.log"_s, u"tresslin-opened"_s},
        {"text/x-log=tresslin.desktop;editor.desktop;", u"Xorg.0.log"_s, u"tresslin-opened"_s},
        {"application/x-tresslin-log=editor.desktop;", u"trips.log"_s, u"editor-opened"_s},
        {"application/x-tresslin-log=editor.desktop;tresslin.desktop;", u"trips.log"_s,
         u"editor-opened"_s},
    };
    for (const auto& c : cases) {
        ClientDesktop desktop;
        desktop.Usual(u"bin/tresslin"_s);
        ASSERT_TRUE(desktop.Register(desktop.Path(u"bin/tresslin"_s)));
        const QByteArray list = "[Default Applications]\n" + c.line + '\n';
        desktop.Write(u"home/.config/mimeapps.list"_s, list);
        ASSERT_TRUE(desktop.Register(desktop.Path(u"bin/tresslin"_s)));
        QFile written(desktop.Path(u"home/.config/mimeapps.list"_s));
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_EQ(written.readAll(), list);
        EXPECT_EQ(desktop.Run(u"gio"_s, {u"open"_s, desktop.Path(c.file)}).first, 0);
        EXPECT_TRUE(desktop.Opened(c.marker).endsWith(desktop.Path(c.file))) << c.line.data();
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
