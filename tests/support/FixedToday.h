// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/Clock.h"

#include <QDate>

// For its lifetime, today is 04/18/94 unless a test says otherwise.
class FixedToday {
public:
    explicit FixedToday(QDate date = QDate(1994, 4, 18))
        : m_date(date), m_clock(TodayClock().Replace([this] { return m_date; })) {}
    FixedToday(const FixedToday&) = delete;
    FixedToday& operator=(const FixedToday&) = delete;
    void Set(QDate date) { m_date = date; }

private:
    QDate m_date;
    Seam<DateClock>::Replacement m_clock;
};
