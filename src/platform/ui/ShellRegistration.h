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
    // them a type already, the program is offered for that type, and no type of its own is
    // installed (one installed before is removed); elsewhere the MIME type `ownType` is
    // installed for them and the program offered for it. The application that opened them
    // before stays their default (named so in the user's list, since the desktop would rank
    // the program above an application for a type they inherit from); the program is the
    // default only where no other application opens them. A copy installed with the system's
    // entry writes no entry or type of the user's. The desktop's caches are rebuilt, never
    // waited for, only when a file they are built from changed. False when a file could not
    // be written.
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
    // The application other than this one that the desktop opens files of the first of
    // `mimeTypes` (a type, then those it inherits from) with, as GLib picks it: a default
    // named for any of the types, else the first added or declared for the type, then for
    // each parent; only applications whose entry is installed count. Empty when there is none.
    QString OtherDefault(const QStringList& mimeTypes) const;
    // Whether `programPath` is a copy installed beside the system's entry for it
    // (PREFIX/bin/NAME and PREFIX/share/applications/NAME.desktop).
    bool InstalledWithEntry(const QString& programPath) const;

    static QString QuoteExec(const QString& programPath);

private:
    struct UserLine {
        QString section; // "Default Applications" or "Added Associations"
        QString type;
        QString app; // a default to name (empty: none of the program's), an association to add
    };
    bool SetUserLines(const std::vector<UserLine>& wanted);

    QString m_strAppName;
    QString m_strDesktopEntry;
    QString m_strMimeInfo;
    Paths m_paths;
    ToolRunner m_runTool;
};
