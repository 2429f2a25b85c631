// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/ShellRegistration.h"

#include "platform/core/Document.h"
#include "platform/core/Exceptions.h"
#include "platform/core/SaveFile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

enum class Written { unchanged, changed, failed };

Written WriteIfChanged(const QString& path, const QByteArray& contents) {
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == contents)
        return Written::unchanged;
    existing.close();
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return Written::failed;
    try {
        SaveFileBytes(CDocument::GetFileLayer(), path, contents);
    } catch (const CFileException&) {
        return Written::failed;
    }
    return Written::changed;
}

QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The data folders the desktop itself searches, by the XDG rules.
QStringList DesktopDataDirs() {
    QString home = qEnvironmentVariable("XDG_DATA_HOME");
    if (home.isEmpty())
        home = QDir::homePath() + u"/.local/share"_s;
    QString dirs = qEnvironmentVariable("XDG_DATA_DIRS");
    if (dirs.isEmpty())
        dirs = u"/usr/local/share:/usr/share"_s;
    QStringList all{home};
    all.append(dirs.split(u':', Qt::SkipEmptyParts));
    for (QString& dir : all)
        dir = QDir::cleanPath(dir);
    return all;
}

void RunIfPresent(const QString& tool, const QStringList& arguments) {
    if (!QStandardPaths::findExecutable(tool).isEmpty())
        QProcess::startDetached(tool, arguments);
}

} // namespace

CShellRegistration::Paths CShellRegistration::DesktopPaths() {
    Paths paths;
    paths.dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    paths.dataDirs = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    return paths;
}

CShellRegistration::CShellRegistration(QString appName, QString desktopEntry, QString mimeInfo,
                                       Paths paths)
    : m_strAppName(std::move(appName)), m_strDesktopEntry(std::move(desktopEntry)),
      m_strMimeInfo(std::move(mimeInfo)), m_paths(std::move(paths)), m_runTool(RunIfPresent) {}

QString CShellRegistration::DesktopFilePath() const {
    return m_paths.dataHome + u"/applications/"_s + DesktopFileName();
}

QString CShellRegistration::MimeFilePath() const {
    return m_paths.dataHome + u"/mime/packages/"_s + m_strAppName + u".xml"_s;
}

QString CShellRegistration::QuoteExec(const QString& programPath) {
    // The desktop entry rules: an argument is quoted only when it holds a reserved character,
    // and inside quotes ", `, $ and \ take a backslash; a literal % is %% anywhere. Then the
    // escapes of every string value.
    static const QString reserved = u" \t\n\"'\\><~|&;$*?#()`"_s;
    const bool bQuote = std::any_of(programPath.begin(), programPath.end(),
                                    [](QChar ch) { return reserved.contains(ch); });
    QString arg;
    for (const QChar ch : programPath) {
        if (bQuote && (ch == u'"' || ch == u'`' || ch == u'$' || ch == u'\\'))
            arg += u'\\';
        arg += ch;
        if (ch == u'%')
            arg += u'%';
    }
    if (bQuote)
        arg = u'"' + arg + u'"';
    // GLib looks for the program by its path as written, %% and all, and drops an entry whose
    // program it cannot find: such a program is started through env.
    if (programPath.contains(u'%'))
        arg.prepend(u"env "_s);
    QString value;
    for (const QChar ch : arg) {
        if (ch == u'\\')
            value += u"\\\\"_s;
        else if (ch == u'\n')
            value += u"\\n"_s;
        else if (ch == u'\t')
            value += u"\\t"_s;
        else if (ch == u'\r')
            value += u"\\r"_s;
        else
            value += ch;
    }
    return value;
}

bool CShellRegistration::InstalledWithEntry(const QString& programPath) const {
    const QString program = QFileInfo(programPath).canonicalFilePath();
    for (const QString& dir : m_paths.dataDirs) {
        if (QDir::cleanPath(dir) == QDir::cleanPath(m_paths.dataHome) ||
            !QFileInfo(dir + u"/applications/"_s + DesktopFileName()).isFile())
            continue;
        const QFileInfo beside(dir + u"/../bin/"_s + QFileInfo(programPath).fileName());
        if (!program.isEmpty() && beside.canonicalFilePath() == program)
            return true;
    }
    return false;
}

bool CShellRegistration::Register(const QString& programPath, const QString& ownType) {
    QString entry = m_strDesktopEntry;
    entry.replace(u"@EXEC@"_s, QuoteExec(programPath));
    entry.replace(u"@MIMETYPES@"_s, ownType + u';');
    // An installed copy has the system's entry and type: the user's would shadow them and
    // outlive the package. The type, and an entry this copy wrote before, go.
    const bool bInstalled = InstalledWithEntry(programPath);
    Written entryWritten = Written::unchanged;
    if (!bInstalled)
        entryWritten = WriteIfChanged(DesktopFilePath(), entry.toUtf8());
    else if (ReadBytes(DesktopFilePath()) == entry.toUtf8())
        entryWritten = QFile::remove(DesktopFilePath()) ? Written::changed : Written::failed;
    Written mimeWritten = Written::unchanged;
    if (!bInstalled)
        mimeWritten = WriteIfChanged(MimeFilePath(), m_strMimeInfo.toUtf8());
    else if (QFileInfo::exists(MimeFilePath()))
        mimeWritten = QFile::remove(MimeFilePath()) ? Written::changed : Written::failed;

    // The caches are worth rebuilding only where the desktop looks, and only when what they are
    // built from changed (or they were never built).
    if (DesktopDataDirs().contains(QDir::cleanPath(m_paths.dataHome))) {
        const QString mime = m_paths.dataHome + u"/mime"_s;
        const QString applications = m_paths.dataHome + u"/applications"_s;
        if (mimeWritten == Written::changed ||
            (!bInstalled && !QFileInfo::exists(mime + u"/mime.cache"_s)))
            m_runTool(u"update-mime-database"_s, {mime});
        if (entryWritten == Written::changed ||
            !QFileInfo::exists(applications + u"/mimeinfo.cache"_s))
            m_runTool(u"update-desktop-database"_s, {applications});
    }
    return entryWritten != Written::failed && mimeWritten != Written::failed;
}

bool CShellRegistration::InstallIcon(const QImage& icon) const {
    const QString path = u"%1/icons/hicolor/%2x%3/apps/%4.png"_s.arg(m_paths.dataHome)
                             .arg(icon.width())
                             .arg(icon.height())
                             .arg(m_strAppName);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    return icon.save(&buffer, "PNG") && WriteIfChanged(path, png) != Written::failed;
}
