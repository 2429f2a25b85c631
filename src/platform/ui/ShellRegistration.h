#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

// The desktop's file-type registry, freedesktop style: a desktop entry that opens the files
// through the program, a MIME type for them, and the program as their default application only
// while they have none.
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
    // for the program's path, quoted as a desktop entry needs.
    CShellRegistration(QString appName, QString desktopEntry, QString mimeInfo, Paths paths);

    // Writes the desktop entry and the MIME type, then makes the program the default for those
    // of `mimeTypes` that have none ("@MIMETYPES@" in the desktop entry lists them). Refreshes the
    // desktop's caches where their tools exist, never waiting for them. False when a file could not
    // be written.
    bool Register(const QString& programPath, const QStringList& mimeTypes);

    // The picture the desktop entry names (Icon=the program's name), in the user's icon theme.
    bool InstallIcon(const QImage& icon) const;

    QString DesktopFileName() const { return m_strAppName + QStringLiteral(".desktop"); }
    QString DesktopFilePath() const;
    QString MimeFilePath() const;
    // Whether some program is already the default, or offers itself, for `mimeType`.
    bool HasAssociation(const QString& mimeType) const;

    static QString QuoteExec(const QString& programPath);

private:
    bool SetDefault(const QStringList& mimeTypes);

    QString m_strAppName;
    QString m_strDesktopEntry;
    QString m_strMimeInfo;
    Paths m_paths;
};
