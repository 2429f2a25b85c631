// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/TripCorrections.h"

#include "data/Trip.h"
#include "platform/core/Windows1252.h"

namespace {

QString KeyOf(const HistoryEntry::Fields& fields) {
    QString key;
    for (const auto& field : fields)
        key += field.first + u'\x1e' + field.second + u'\x1f';
    return key;
}

CString Text(const QString& text) {
    CString s;
    EncodeWindows1252(text, s);
    return s;
}

} // namespace

CTripCorrections::CTripCorrections(const LogHistory& history) {
    // Oldest first, so that an update of a corrected trip carries the earlier values on.
    for (const HistoryRecord& record : history.records) {
        if (record.what != HistoryWhat::update)
            continue;
        for (const HistoryEntry& entry : record.entries) {
            if (entry.list != u"trips" || entry.before.empty() || entry.after.empty())
                continue;
            std::vector<HistoryEntry::Fields> earlier{entry.before};
            const auto before = m_earlier.constFind(KeyOf(entry.before));
            if (before != m_earlier.cend())
                earlier.insert(earlier.end(), before->begin(), before->end());
            m_earlier.insert(KeyOf(entry.after), earlier);
        }
    }
}

const std::vector<HistoryEntry::Fields>& CTripCorrections::EarlierOf(const CTrip& trip) const {
    static const std::vector<HistoryEntry::Fields> none;
    if (m_earlier.isEmpty())
        return none;
    const auto at = m_earlier.constFind(KeyOf(TripHistoryFields(trip)));
    return at == m_earlier.cend() ? none : *at;
}

CTrip TripOfHistoryFields(const HistoryEntry::Fields& fields) {
    CTrip trip;
    for (const auto& [name, text] : fields) {
        if (name == u"date")
            trip.m_strDate = Text(text);
        else if (name == u"memo")
            trip.m_strMemo = Text(text);
        else if (name == u"start")
            trip.m_lStartMileage = text.toInt();
        else if (name == u"end")
            trip.m_lEndMileage = text.toInt();
        else if (name == u"total")
            trip.m_lTotalMileage = text.toInt();
        else if (name == u"complete")
            trip.m_bComplete = static_cast<std::uint16_t>(text.toUInt());
        else if (name == u"destination")
            trip.m_strDestination = Text(text);
        else if (name == u"kind")
            trip.m_kind = TripKindFromKey(text).value_or(TripKind::business);
    }
    return trip;
}
