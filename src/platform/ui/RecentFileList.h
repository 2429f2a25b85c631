// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class CProfile;

// The most recently opened or saved files, newest first, as the settings file keeps them
// (section `section`, keys "File1", "File2", ...).
class CRecentFileList {
public:
    CRecentFileList(QString section, int nSize);

    int GetCount() const { return static_cast<int>(m_files.size()); }
    const QString& operator[](int nIndex) const { return m_files[nIndex]; }
    // Puts `path` first, dropping an older entry of the same file and the oldest past the size.
    // A path holding a control character (a line break, a tab) is not listed.
    void Add(const QString& path);
    void Remove(int nIndex);
    // The menu text of entry nIndex: "&1 " and the path, shortened to fit a menu.
    QString GetDisplayName(int nIndex) const;

    void ReadList(const CProfile& profile);
    void WriteList(CProfile& profile) const;

private:
    QString m_strSection;
    int m_nSize;
    QStringList m_files;
};
