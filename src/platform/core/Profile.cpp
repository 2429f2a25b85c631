// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/Profile.h"

#include <QIODevice>
#include <QStandardPaths>
#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace {

// Keys in the map are "Section/Entry". Lines are kept as written: no escaping, no quoting, so
// a path with blanks or a section with blanks reads back as it stands.
bool ReadIni(QIODevice& device, QSettings::SettingsMap& map) {
    QString section;
    const QStringList lines = QString::fromUtf8(device.readAll()).split(u'\n');
    for (QString line : lines) {
        // Every carriage return at the end: the writer ends a line with a line feed alone.
        while (line.endsWith(u'\r'))
            line.chop(1);
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(u';'))
            continue;
        // A slash joins a section and a key in the map: a name that holds one could not be
        // written back as it was read, and is left out.
        if (trimmed.startsWith(u'[') && trimmed.endsWith(u']')) {
            section = trimmed.mid(1, trimmed.size() - 2);
            if (section.contains(u'/'))
                section.clear();
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        const QString key = line.left(equals).trimmed();
        if (equals < 0 || key.isEmpty() || key.contains(u'/') || section.isEmpty())
            continue;
        map.insert(section + u'/' + key, line.mid(equals + 1));
    }
    return true;
}

bool WriteIni(QIODevice& device, const QSettings::SettingsMap& map) {
    QString text;
    QString section;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        const qsizetype slash = it.key().indexOf(u'/');
        const QString keySection = slash < 0 ? u"General"_s : it.key().left(slash);
        if (keySection != section) {
            if (!section.isEmpty())
                text += u'\n';
            section = keySection;
            text += u'[' + section + u"]\n"_s;
        }
        text += it.key().mid(slash + 1) + u'=' + it.value().toString() + u'\n';
    }
    return device.write(text.toUtf8()) >= 0;
}

QSettings::Format ProfileFormat() {
    // Registered once: each call would use up another of the few custom formats QSettings has.
    static const QSettings::Format format =
        QSettings::registerFormat(u"ini"_s, ReadIni, WriteIni, Qt::CaseSensitive);
    return format;
}

QString Key(const QString& section, const QString& entry) {
    return section + u'/' + entry;
}

} // namespace

CProfile::CProfile(const QString& path) : m_path(path), m_settings(path, ProfileFormat()) {}

QString CProfile::UserPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           u"/tresslin.ini"_s;
}

QString CProfile::GetProfileString(const QString& section, const QString& entry,
                                   const QString& defaultValue) const {
    m_settings.sync();
    return m_settings.value(Key(section, entry), defaultValue).toString();
}

int CProfile::GetProfileInt(const QString& section, const QString& entry, int defaultValue) const {
    m_settings.sync();
    bool ok = false;
    const int value = m_settings.value(Key(section, entry)).toString().trimmed().toInt(&ok);
    return ok ? value : defaultValue;
}

void CProfile::WriteProfileString(const QString& section, const QString& entry,
                                  const QString& value) {
    // A line holds one entry: a value that would read back otherwise is not kept at all.
    if (value.contains(u'\n') || value.contains(u'\r'))
        m_settings.remove(Key(section, entry));
    else
        m_settings.setValue(Key(section, entry), value);
}

void CProfile::WriteProfileInt(const QString& section, const QString& entry, int value) {
    m_settings.setValue(Key(section, entry), QString::number(value));
}

void CProfile::RemoveProfileEntry(const QString& section, const QString& entry) {
    m_settings.remove(Key(section, entry));
}

bool CProfile::Flush() {
    m_settings.sync();
    return m_settings.status() == QSettings::NoError;
}
