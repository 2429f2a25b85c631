#pragma once

#include <QSettings>
#include <QString>

// The application's settings file: an INI file whose sections and keys are written as they
// are named ("[Recent File List]", not escaped), read and written through QSettings.
class CProfile {
public:
    explicit CProfile(const QString& path);
    // The settings file of the program of that name: NAME.ini in the user's configuration folder.
    static QString PathFor(const QString& appName);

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
    QSettings m_settings;
};
