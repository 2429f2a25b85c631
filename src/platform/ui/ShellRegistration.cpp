#include "platform/ui/ShellRegistration.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Written::failed;
    file.write(contents);
    return file.commit() ? Written::changed : Written::failed;
}

QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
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

// The types a desktop entry says its application opens.
QStringList EntryTypes(const QString& path) {
    bool inEntry = false;
    for (const QString& raw : ReadLines(path)) {
        const QString line = raw.trimmed();
        if (line.startsWith(u'[')) {
            if (inEntry)
                break;
            inEntry = line == u"[Desktop Entry]"_s;
        } else if (inEntry && line.startsWith(u"MimeType="_s)) {
            return line.mid(9).split(u';', Qt::SkipEmptyParts);
        }
    }
    return {};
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
      m_strMimeInfo(std::move(mimeInfo)), m_paths(std::move(paths)), m_runTool(RunIfPresent) {}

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

QStringList CShellRegistration::DesktopTypes(const QString& pattern, const QString& ownType) const {
    // globs2 lines are "weight:type:pattern[:flags]"; the heaviest pattern wins. The files are
    // long and the pattern is rare: lines are looked at as bytes, and only those that hold it.
    const QByteArray field = ':' + pattern.toUtf8();
    QByteArray type;
    int weight = -1;
    for (const QString& dir : m_paths.dataDirs) {
        for (const QByteArray& line : ReadBytes(dir + u"/mime/globs2"_s).split('\n')) {
            if (!line.contains(field) || line.startsWith('#'))
                continue;
            const QList<QByteArray> fields = line.split(':');
            if (fields.size() < 3 || fields[2] != field.mid(1) || fields[1] == ownType.toUtf8())
                continue;
            if (const int w = fields[0].toInt(); w > weight) {
                weight = w;
                type = fields[1];
            }
        }
    }
    if (type.isEmpty())
        return {};
    // subclasses lines are "type parent".
    QList<QByteArray> subclasses;
    for (const QString& dir : m_paths.dataDirs)
        subclasses += ReadBytes(dir + u"/mime/subclasses"_s).split('\n');
    QList<QByteArray> chain{type};
    for (qsizetype n = 0; n < chain.size(); ++n) {
        QList<QByteArray> next;
        for (const QByteArray& line : subclasses) {
            if (line.startsWith(chain[n] + ' '))
                next.append(line.mid(chain[n].size() + 1).trimmed());
        }
        // What every text inherits from without saying so, and below it, every file.
        if (chain[n].startsWith("text/"))
            next.append("text/plain");
        for (const QByteArray& parent : next) {
            if (!parent.isEmpty() && !chain.contains(parent))
                chain.append(parent);
        }
    }
    if (!chain.contains("application/octet-stream"))
        chain.append("application/octet-stream");
    QStringList types;
    for (const QByteArray& name : chain)
        types.append(QString::fromUtf8(name));
    return types;
}

bool CShellRegistration::Register(const QString& programPath, const QString& ownType,
                                  const QString& pattern) {
    const QStringList desktopTypes = DesktopTypes(pattern, ownType);
    const QString offered = desktopTypes.isEmpty() ? ownType : desktopTypes.front();
    QString entry = m_strDesktopEntry;
    entry.replace(u"@EXEC@"_s, QuoteExec(programPath));
    entry.replace(u"@MIMETYPES@"_s, offered + u';');
    const Written entryWritten = WriteIfChanged(DesktopFilePath(), entry.toUtf8());

    // A type of the program's own for the files only where they have none: the desktop may
    // well let the user's types win over the system's, whatever their weight.
    Written mimeWritten = Written::unchanged;
    std::vector<std::pair<QString, bool>> defaults;
    if (desktopTypes.isEmpty()) {
        mimeWritten = WriteIfChanged(MimeFilePath(), m_strMimeInfo.toUtf8());
        defaults.emplace_back(ownType, !OthersOpen({ownType}));
    } else {
        if (QFileInfo::exists(MimeFilePath()))
            mimeWritten = QFile::remove(MimeFilePath()) ? Written::changed : Written::failed;
        defaults.emplace_back(ownType, false);
        defaults.emplace_back(offered, !OthersOpen(desktopTypes));
    }
    const bool bDefaults = SetDefaults(defaults);

    // The caches are worth rebuilding only where the desktop looks, and only when what they are
    // built from changed (or they were never built).
    if (DesktopDataDirs().contains(QDir::cleanPath(m_paths.dataHome))) {
        const QString mime = m_paths.dataHome + u"/mime"_s;
        const QString applications = m_paths.dataHome + u"/applications"_s;
        if (mimeWritten == Written::changed ||
            (desktopTypes.isEmpty() && !QFileInfo::exists(mime + u"/mime.cache"_s)))
            m_runTool(u"update-mime-database"_s, {mime});
        if (entryWritten == Written::changed ||
            !QFileInfo::exists(applications + u"/mimeinfo.cache"_s))
            m_runTool(u"update-desktop-database"_s, {applications});
    }
    return entryWritten != Written::failed && mimeWritten != Written::failed && bDefaults;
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

bool CShellRegistration::OthersOpen(const QStringList& mimeTypes) const {
    const QString own = DesktopFileName();
    const auto others = [&](const QStringList& apps) {
        return std::any_of(apps.begin(), apps.end(),
                           [&](const QString& app) { return app != own; });
    };
    const auto listed = [&](const QStringList& lines, const QString& section) {
        return std::any_of(mimeTypes.begin(), mimeTypes.end(), [&](const QString& type) {
            return others(Entries(lines, section, type));
        });
    };
    QStringList lists;
    for (const QString& dir : m_paths.configDirs)
        lists.append(dir + u"/mimeapps.list"_s);
    for (const QString& dir : m_paths.dataDirs)
        lists.append(dir + u"/applications/mimeapps.list"_s);
    for (const QString& list : lists) {
        const QStringList lines = ReadLines(list);
        if (listed(lines, u"Default Applications"_s) || listed(lines, u"Added Associations"_s))
            return true;
    }
    for (const QString& dir : m_paths.dataDirs) {
        const QString applications = dir + u"/applications"_s;
        const QString cachePath = applications + u"/mimeinfo.cache"_s;
        const QStringList cache = ReadLines(cachePath);
        if (listed(cache, u"MIME Cache"_s))
            return true;
        // The entries the cache was not built from say themselves what they open: all of them
        // without a cache, those installed or changed since it was built with one.
        const QDateTime built = cache.isEmpty() ? QDateTime() : QFileInfo(cachePath).lastModified();
        QDirIterator it(applications, {u"*.desktop"_s}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (QDir(applications).relativeFilePath(path) == own ||
                (built.isValid() && it.fileInfo().lastModified() <= built))
                continue;
            const QStringList types = EntryTypes(path);
            if (std::any_of(types.begin(), types.end(),
                            [&](const QString& type) { return mimeTypes.contains(type); }))
                return true;
        }
    }
    return false;
}

bool CShellRegistration::SetDefaults(const std::vector<std::pair<QString, bool>>& defaults) {
    const QString path = m_paths.configHome + u"/mimeapps.list"_s;
    QStringList lines = ReadLines(path);
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    const QString own = DesktopFileName();
    const QString section = u"[Default Applications]"_s;
    bool changed = false;
    for (const auto& [type, bWanted] : defaults) {
        // A line that names another application is never touched; one that names the program
        // alone is its own to give up.
        const QStringList current = Entries(lines, u"Default Applications"_s, type);
        if (bWanted ? !current.isEmpty() : current != QStringList{own})
            continue;
        qsizetype at = std::find_if(lines.begin(), lines.end(),
                                    [&](const QString& l) { return l.trimmed() == section; }) -
                       lines.begin();
        if (at == lines.size()) {
            if (!lines.isEmpty())
                lines.append(QString());
            lines.append(section);
            at = lines.size() - 1;
        }
        qsizetype line = at + 1;
        while (line < lines.size() && !lines[line].trimmed().startsWith(u'[') &&
               !lines[line].trimmed().startsWith(type + u'='))
            ++line;
        const bool bFound = line < lines.size() && !lines[line].trimmed().startsWith(u'[');
        if (!bWanted && bFound) {
            lines.removeAt(line);
        } else if (bWanted && bFound) {
            lines[line] = type + u'=' + own + u';';
        } else if (bWanted) {
            // At the end of the section, before the blank lines that part it from the next.
            while (line > at + 1 && lines[line - 1].trimmed().isEmpty())
                --line;
            lines.insert(line, type + u'=' + own + u';');
        }
        changed = true;
    }
    if (!changed)
        return true;
    return WriteIfChanged(path, (lines.join(u'\n') + u'\n').toUtf8()) != Written::failed;
}
