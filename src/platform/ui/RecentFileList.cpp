// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/RecentFileList.h"

#include "platform/core/Profile.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qsizetype maxShownLength = 40;

QString EntryName(int nIndex) {
    return u"File%1"_s.arg(nIndex + 1);
}

// A name with a control character is not listed: the settings file keeps an entry a line, and a
// menu takes a tab for the start of a shortcut.
bool Listable(const QString& path) {
    return !path.isEmpty() && std::none_of(path.begin(), path.end(), [](QChar c) {
        return c.category() == QChar::Other_Control;
    });
}

bool SameFile(const QString& a, const QString& b) {
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

} // namespace

CRecentFileList::CRecentFileList(QString section, int nSize)
    : m_strSection(std::move(section)), m_nSize(nSize) {}

void CRecentFileList::Add(const QString& path) {
    if (!Listable(path))
        return;
    const QString absolute = QFileInfo(path).absoluteFilePath();
    m_files.removeIf([&](const QString& file) { return SameFile(file, absolute); });
    m_files.prepend(absolute);
    while (m_files.size() > m_nSize)
        m_files.removeLast();
}

void CRecentFileList::Remove(int nIndex) {
    if (nIndex >= 0 && nIndex < m_files.size())
        m_files.removeAt(nIndex);
}

QString CRecentFileList::GetDisplayName(int nIndex) const {
    QString shown = QDir::toNativeSeparators(m_files[nIndex]);
    if (shown.size() > maxShownLength) {
        // Keep the file's name whole and as much of the start of its folder as fits.
        const QString name = QFileInfo(m_files[nIndex]).fileName();
        // The 5 covers ".../" and one spare: "log.txt" has 7 characters, so 28 are kept and the
        // text is 28 + 4 + 7 = 39 long. A name of 35 or more keeps nothing of the folder and may
        // pass the limit.
        const qsizetype keep = std::max<qsizetype>(0, maxShownLength - name.size() - 5);
        shown = shown.left(keep) + u".../"_s + name;
    }
    // A single "&" would mark a menu shortcut. Doubling comes after shortening, so that a pair is
    // not cut in half.
    shown.replace(u'&', u"&&"_s);
    return u"&%1 %2"_s.arg(nIndex + 1).arg(shown);
}

void CRecentFileList::ReadList(const CProfile& profile) {
    m_files.clear();
    for (int i = 0; i < m_nSize; ++i) {
        const QString file = profile.GetProfileString(m_strSection, EntryName(i));
        if (Listable(file))
            m_files.append(file);
    }
}

void CRecentFileList::WriteList(CProfile& profile) const {
    // Runs over the full size, not the count, so that entries left from a longer list are removed.
    for (int i = 0; i < m_nSize; ++i) {
        if (i < m_files.size())
            profile.WriteProfileString(m_strSection, EntryName(i), m_files[i]);
        else
            profile.RemoveProfileEntry(m_strSection, EntryName(i));
    }
}
