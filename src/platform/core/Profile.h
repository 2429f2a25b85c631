// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSettings>
#include <QString>

// The application's settings file: an INI file whose sections and keys are written as they
// are named ("[Recent File List]", not escaped), read and written through QSettings.
class CProfile {
public:
    explicit CProfile(const QString& path);
    // The program's settings file, tresslin.ini in the user's configuration folder: the same for
    // the desktop program and tresslin-cli, whatever their executables are called.
    static QString UserPath();
    const QString& Path() const { return m_path; }

    QString GetProfileString(const QString& section, const QString& entry,
                             const QString& defaultValue = {}) const;
    int GetProfileInt(const QString& section, const QString& entry, int defaultValue) const;
    // A value with a line break cannot be kept as it is: the entry is removed instead.
    void WriteProfileString(const QString& section, const QString& entry, const QString& value);
    void WriteProfileInt(const QString& section, const QString& entry, int value);
    void RemoveProfileEntry(const QString& section, const QString& entry);
    // Writes what was changed to the file; false when it could not be written.
    bool Flush();

private:
    QString m_path;
    // Held for the program's life: each reading first takes what another program wrote since.
    mutable QSettings m_settings;
};
