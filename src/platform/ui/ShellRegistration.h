#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

// The desktop's file-type registry, freedesktop style: a desktop entry that opens the files
// through the program, a MIME type for them, and the program as their default application only
// while no other application opens them.
class CShellRegistration {
public:
    struct Paths {
        QString dataHome;       // XDG_DATA_HOME: applications/ and mime/packages/ go here
        QString configHome;     // XDG_CONFIG_HOME: the user's mimeapps.list
        QStringList configDirs; // every folder that may hold a mimeapps.list, user's first
        QStringList dataDirs;   // every data folder, user's first
    };
    // The desktop's own folders.
    static Paths DesktopPaths();

    // `desktopEntry` and `mimeInfo` are the files' texts; "@EXEC@" in the desktop entry stands
    // for the program's path, quoted as a desktop entry needs, and "@MIMETYPES@" for the types
    // it opens.
    CShellRegistration(QString appName, QString desktopEntry, QString mimeInfo, Paths paths);

    // Registers the program for the files named `pattern` ("*.log"). Where the desktop gives
    // them a type already, the desktop entry offers the program for that type, which becomes
    // the program's default only while no other installed application opens it or a type it
    // inherits from; no type of the program's own is installed then (one installed before is
    // removed). Elsewhere the MIME type `ownType` is installed for them, the entry offers the
    // program for it, and it is the program's default while no other application opens it. A
    // default of the program's own is given up once the rule no longer gives it. The desktop's
    // caches are rebuilt, never waited for, only when a file they are built from changed. False
    // when a file could not be written.
    bool Register(const QString& programPath, const QString& ownType, const QString& pattern);
    // The type the desktop's MIME database gives files named `pattern`, other than `ownType`,
    // then every type it inherits from; empty when there is none.
    QStringList DesktopTypes(const QString& pattern, const QString& ownType) const;

    // How the caches' tools are started (by default detached, where they are installed).
    using ToolRunner = std::function<void(const QString& tool, const QStringList& arguments)>;
    void SetToolRunner(ToolRunner runner) { m_runTool = std::move(runner); }

    // The picture the desktop entry names (Icon=the program's name), in the user's icon theme.
    bool InstallIcon(const QImage& icon) const;

    QString DesktopFileName() const { return m_strAppName + QStringLiteral(".desktop"); }
    QString DesktopFilePath() const;
    QString MimeFilePath() const;
    // Whether an installed application other than this one opens one of `mimeTypes`: the
    // desktop's lists of defaults and associations, and the applications' own entries (through
    // their folder's cache where it has one, and those newer than the cache themselves).
    bool OthersOpen(const QStringList& mimeTypes) const;

    static QString QuoteExec(const QString& programPath);

private:
    // Each type with whether the program is to be its default.
    bool SetDefaults(const std::vector<std::pair<QString, bool>>& defaults);

    QString m_strAppName;
    QString m_strDesktopEntry;
    QString m_strMimeInfo;
    Paths m_paths;
    ToolRunner m_runTool;
};
