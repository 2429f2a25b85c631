#include "platform/ui/ShellRegistration.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

using namespace Qt::Literals::StringLiterals;

namespace {

bool WriteIfChanged(const QString& path, const QByteArray& contents) {
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == contents)
        return true;
    existing.close();
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(contents);
    return file.commit();
}

QStringList ReadLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).split(u'\n');
}

// The applications that a section of a mimeapps.list or mimeinfo.cache gives for `mimeType`.
QStringList Entries(const QStringList& lines, const QString& section, const QString& mimeType) {
    bool inSection = false;
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.startsWith(u'[')) {
            inSection = line == u'[' + section + u']';
            continue;
        }
        if (!inSection || !line.startsWith(mimeType + u'='))
            continue;
        QStringList apps = line.mid(mimeType.size() + 1).split(u';', Qt::SkipEmptyParts);
        for (QString& app : apps)
            app = app.trimmed();
        return apps;
    }
    return {};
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
    paths.configHome = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    paths.configDirs = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    paths.dataDirs = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    return paths;
}

CShellRegistration::CShellRegistration(QString appName, QString desktopEntry, QString mimeInfo,
                                       Paths paths)
    : m_strAppName(std::move(appName)), m_strDesktopEntry(std::move(desktopEntry)),
      m_strMimeInfo(std::move(mimeInfo)), m_paths(std::move(paths)) {}

QString CShellRegistration::DesktopFilePath() const {
    return m_paths.dataHome + u"/applications/"_s + DesktopFileName();
}

QString CShellRegistration::MimeFilePath() const {
    return m_paths.dataHome + u"/mime/packages/"_s + m_strAppName + u".xml"_s;
}

QString CShellRegistration::QuoteExec(const QString& programPath) {
    // The quoting rules of a desktop entry's Exec key, then the escaping of its string values.
    QString quoted;
    for (const QChar ch : programPath) {
        if (ch == u'"' || ch == u'`' || ch == u'$' || ch == u'\\')
            quoted += u'\\';
        quoted += ch;
    }
    quoted.replace(u"\\"_s, u"\\\\"_s);
    return u'"' + quoted + u'"';
}

bool CShellRegistration::Register(const QString& programPath, const QStringList& mimeTypes) {
    QString entry = m_strDesktopEntry;
    entry.replace(u"@EXEC@"_s, QuoteExec(programPath));
    entry.replace(u"@MIMETYPES@"_s, mimeTypes.join(u';') + u';');
    const bool bEntry = WriteIfChanged(DesktopFilePath(), entry.toUtf8());
    const bool bMime = WriteIfChanged(MimeFilePath(), m_strMimeInfo.toUtf8());
    const bool bDefault = SetDefault(mimeTypes);
    // The caches are worth refreshing only where the desktop looks.
    if (DesktopDataDirs().contains(QDir::cleanPath(m_paths.dataHome))) {
        RunIfPresent(u"update-mime-database"_s, {m_paths.dataHome + u"/mime"_s});
        RunIfPresent(u"update-desktop-database"_s, {m_paths.dataHome + u"/applications"_s});
    }
    return bEntry && bMime && bDefault;
}

bool CShellRegistration::InstallIcon(const QImage& icon) const {
    const QString path = u"%1/icons/hicolor/%2x%3/apps/%4.png"_s.arg(m_paths.dataHome)
                             .arg(icon.width())
                             .arg(icon.height())
                             .arg(m_strAppName);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    return icon.save(&buffer, "PNG") && WriteIfChanged(path, png);
}

bool CShellRegistration::HasAssociation(const QString& mimeType) const {
    const QString own = DesktopFileName();
    const auto others = [&](const QStringList& apps) {
        return std::any_of(apps.begin(), apps.end(),
                           [&](const QString& app) { return app != own; });
    };
    QStringList lists;
    for (const QString& dir : m_paths.configDirs)
        lists.append(dir + u"/mimeapps.list"_s);
    for (const QString& dir : m_paths.dataDirs)
        lists.append(dir + u"/applications/mimeapps.list"_s);
    for (const QString& list : lists) {
        if (others(Entries(ReadLines(list), u"Default Applications"_s, mimeType)))
            return true;
    }
    for (const QString& dir : m_paths.dataDirs) {
        const QString cache = dir + u"/applications/mimeinfo.cache"_s;
        if (others(Entries(ReadLines(cache), u"MIME Cache"_s, mimeType)))
            return true;
    }
    return false;
}

bool CShellRegistration::SetDefault(const QStringList& mimeTypes) {
    QStringList wanted;
    for (const QString& type : mimeTypes) {
        if (!HasAssociation(type))
            wanted.append(type);
    }
    const QString path = m_paths.configHome + u"/mimeapps.list"_s;
    QStringList lines = ReadLines(path);
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    bool changed = false;
    for (const QString& type : wanted) {
        if (Entries(lines, u"Default Applications"_s, type).contains(DesktopFileName()))
            continue;
        qsizetype section = lines.indexOf(u"[Default Applications]"_s);
        if (section < 0) {
            if (!lines.isEmpty())
                lines.append(QString());
            lines.append(u"[Default Applications]"_s);
            section = lines.size() - 1;
        }
        // Replace an empty or own-only line for the type, else add one.
        const QString line = type + u'=' + DesktopFileName() + u';';
        qsizetype at = section + 1;
        bool replaced = false;
        for (; at < lines.size() && !lines[at].trimmed().startsWith(u'['); ++at) {
            if (lines[at].trimmed().startsWith(type + u'=')) {
                lines[at] = line;
                replaced = true;
                break;
            }
        }
        if (!replaced)
            lines.insert(section + 1, line);
        changed = true;
    }
    if (!changed)
        return true;
    return WriteIfChanged(path, (lines.join(u'\n') + u'\n').toUtf8());
}
