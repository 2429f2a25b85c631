#include "platform/ui/ShellRegistration.h"

#include "platform/core/Document.h"
#include "platform/core/Exceptions.h"
#include "platform/core/SaveFile.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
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
QStringList EntryMimeTypes(const QString& path) {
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

// The entry file of a desktop id: "office-editor.desktop" may be office/editor.desktop.
QString EntryFile(const QStringList& dataDirs, const QString& id) {
    for (const QString& dir : dataDirs) {
        QString name = id;
        for (;;) {
            QString path = dir + u"/applications/"_s + name;
            if (QFileInfo(path).isFile())
                return path;
            const qsizetype dash = name.indexOf(u'-');
            if (dash < 0)
                break;
            name[dash] = u'/';
        }
    }
    return {};
}

// The applications of one folder with the types each opens: through the folder's cache where it
// has one, and the entries newer than the cache (all of them without one) from themselves.
std::vector<std::pair<QString, QStringList>> FolderEntries(const QString& applications,
                                                           const QString& own) {
    std::vector<std::pair<QString, QStringList>> entries;
    const QString cachePath = applications + u"/mimeinfo.cache"_s;
    const QStringList cache = ReadLines(cachePath);
    bool inCache = false;
    for (const QString& raw : cache) {
        const QString line = raw.trimmed();
        if (line.startsWith(u'[')) {
            inCache = line == u"[MIME Cache]"_s;
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (!inCache || eq < 0)
            continue;
        for (const QString& id : line.mid(eq + 1).split(u';', Qt::SkipEmptyParts))
            entries.emplace_back(id.trimmed(), QStringList{line.left(eq)});
    }
    const QDateTime built = cache.isEmpty() ? QDateTime() : QFileInfo(cachePath).lastModified();
    QDirIterator it(applications, {u"*.desktop"_s}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString id = QDir(applications).relativeFilePath(path).replace(u'/', u'-');
        if (id == own || (built.isValid() && it.fileInfo().lastModified() <= built))
            continue;
        entries.emplace_back(id, EntryMimeTypes(path));
    }
    return entries;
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
    // An installed copy has the system's entry and type: one of the user's would shadow them
    // and outlive the package. An entry this copy wrote before goes.
    const bool bInstalled = InstalledWithEntry(programPath);
    Written entryWritten = Written::unchanged;
    if (!bInstalled)
        entryWritten = WriteIfChanged(DesktopFilePath(), entry.toUtf8());
    else if (ReadBytes(DesktopFilePath()) == entry.toUtf8())
        entryWritten = QFile::remove(DesktopFilePath()) ? Written::changed : Written::failed;

    // A type of the program's own for the files only where they have none: the desktop may
    // well let the user's types win over the system's, whatever their weight.
    Written mimeWritten = Written::unchanged;
    if (desktopTypes.isEmpty() && !bInstalled)
        mimeWritten = WriteIfChanged(MimeFilePath(), m_strMimeInfo.toUtf8());
    else if (QFileInfo::exists(MimeFilePath()))
        mimeWritten = QFile::remove(MimeFilePath()) ? Written::changed : Written::failed;

    // The desktop ranks an application for the files' own type above those for the types it
    // inherits from, so being offered for it would take the files from a text editor: the
    // application the desktop opened them with so far is named their default, and the program
    // is the default only where there is none.
    const QString own = DesktopFileName();
    const QString other =
        OtherDefault(desktopTypes.isEmpty() ? QStringList{ownType} : desktopTypes);
    std::vector<UserLine> lines;
    if (!desktopTypes.isEmpty())
        lines.push_back({u"Default Applications"_s, ownType, QString()});
    lines.push_back({u"Default Applications"_s, offered, other.isEmpty() ? own : other});
    // The system's entry opens only the program's own type.
    if (bInstalled && !desktopTypes.isEmpty())
        lines.push_back({u"Added Associations"_s, offered, own});
    const bool bLines = SetUserLines(lines);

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
    return entryWritten != Written::failed && mimeWritten != Written::failed && bLines;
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

QString CShellRegistration::OtherDefault(const QStringList& mimeTypes) const {
    const QString own = DesktopFileName();
    const auto installed = [&](const QString& id) {
        return id != own && !EntryFile(m_paths.dataDirs, id).isEmpty();
    };
    const auto first = [&](const QStringList& apps) {
        const auto it = std::find_if(apps.begin(), apps.end(), installed);
        return it == apps.end() ? QString() : *it;
    };
    // The lists in the order the desktop reads them: the configuration folders', then the data
    // folders' (each folder's list before its entries).
    std::vector<QStringList> lists;
    for (const QString& dir : m_paths.configDirs)
        lists.push_back(ReadLines(dir + u"/mimeapps.list"_s));
    const qsizetype firstData = qsizetype(lists.size());
    for (const QString& dir : m_paths.dataDirs)
        lists.push_back(ReadLines(dir + u"/applications/mimeapps.list"_s));

    // A default named for the type or any type it inherits from wins over every association.
    for (const QString& type : mimeTypes) {
        for (const QStringList& list : lists) {
            if (QString app = first(Entries(list, u"Default Applications"_s, type)); !app.isEmpty())
                return app;
        }
    }
    // Then, type by type, what each folder associates with it: the lists' additions, then the
    // entries that say they open it.
    std::vector<std::vector<std::pair<QString, QStringList>>> entries; // per data folder
    for (const QString& dir : m_paths.dataDirs)
        entries.push_back(FolderEntries(dir + u"/applications"_s, own));
    for (const QString& type : mimeTypes) {
        for (qsizetype n = 0; n < qsizetype(lists.size()); ++n) {
            if (QString app = first(Entries(lists[n], u"Added Associations"_s, type));
                !app.isEmpty())
                return app;
            if (n < firstData)
                continue;
            for (const auto& [id, types] : entries[n - firstData]) {
                if (types.contains(type) && installed(id))
                    return id;
            }
        }
    }
    return {};
}

bool CShellRegistration::SetUserLines(const std::vector<UserLine>& wanted) {
    const QString path = m_paths.configHome + u"/mimeapps.list"_s;
    QStringList lines = ReadLines(path);
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    const QString own = DesktopFileName();
    bool changed = false;
    for (const auto& [section, type, app] : wanted) {
        const QStringList current = Entries(lines, section, type);
        QStringList next;
        if (section == u"Added Associations"_s) {
            if (current.contains(own))
                continue;
            next = current + QStringList{own};
        } else {
            // A default that names another application is never touched; one that names the
            // program alone is its own to give up.
            if (current.isEmpty() ? app.isEmpty() : (current != QStringList{own} || app == own))
                continue;
            if (!app.isEmpty())
                next = {app};
        }
        const QString header = u'[' + section + u']';
        qsizetype at = std::find_if(lines.begin(), lines.end(),
                                    [&](const QString& l) { return l.trimmed() == header; }) -
                       lines.begin();
        if (at == lines.size()) {
            if (!lines.isEmpty())
                lines.append(QString());
            lines.append(header);
            at = lines.size() - 1;
        }
        qsizetype line = at + 1;
        while (line < lines.size() && !lines[line].trimmed().startsWith(u'[') &&
               !lines[line].trimmed().startsWith(type + u'='))
            ++line;
        const bool bFound = line < lines.size() && !lines[line].trimmed().startsWith(u'[');
        const QString text = type + u'=' + next.join(u';') + u';';
        if (next.isEmpty()) {
            lines.removeAt(line);
        } else if (bFound) {
            lines[line] = text;
        } else {
            // At the end of the section, before the blank lines that part it from the next.
            while (line > at + 1 && lines[line - 1].trimmed().isEmpty())
                --line;
            lines.insert(line, text);
        }
        changed = true;
    }
    if (!changed)
        return true;
    return WriteIfChanged(path, (lines.join(u'\n') + u'\n').toUtf8()) != Written::failed;
}
