// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

// The desktop's file-type registry, freedesktop style: a desktop entry that opens the files
// through the program and a MIME type of the program's own, which the desktop tells from other
// files named alike by their content. Which application the user makes the default is theirs:
// nothing here writes or changes a default.
class CShellRegistration {
public:
    struct Paths {
        QString dataHome;     // XDG_DATA_HOME: applications/ and mime/packages/ go here
        QStringList dataDirs; // every data folder, user's first
    };
    // The desktop's own folders.
    static Paths DesktopPaths();

    // `desktopEntry` and `mimeInfo` are the files' texts; "@EXEC@" in the desktop entry stands
    // for the program's path, quoted as a desktop entry needs, and "@MIMETYPES@" for the types
    // it opens.
    CShellRegistration(QString appName, QString desktopEntry, QString mimeInfo, Paths paths);

    // Offers the program for the MIME type `ownType` that its MIME package declares, and
    // installs both for the user. A copy installed with the system's entry writes no entry or
    // type of the user's, and removes those an earlier start wrote. The desktop's caches are
    // rebuilt, never waited for, only when a file they are built from changed. False when a
    // file could not be written.
    bool Register(const QString& programPath, const QString& ownType);

    // How the caches' tools are started (by default detached, where they are installed).
    using ToolRunner = std::function<void(const QString& tool, const QStringList& arguments)>;
    void SetToolRunner(ToolRunner runner) { m_runTool = std::move(runner); }

    // The picture the desktop entry names (Icon=the program's name), in the user's icon theme.
    bool InstallIcon(const QImage& icon) const;

    QString DesktopFileName() const { return m_strAppName + QStringLiteral(".desktop"); }
    QString DesktopFilePath() const;
    QString MimeFilePath() const;
    // Whether `programPath` is a copy installed beside the system's entry for it
    // (PREFIX/bin/NAME and PREFIX/share/applications/NAME.desktop).
    bool InstalledWithEntry(const QString& programPath) const;

    static QString QuoteExec(const QString& programPath);

private:
    QString m_strAppName;
    QString m_strDesktopEntry;
    QString m_strMimeInfo;
    Paths m_paths;
    ToolRunner m_runTool;
};
