#pragma once

#include "entry/Today.h"

#include <QDate>

// For its lifetime, today is 04/18/94 unless a test says otherwise.
class FixedToday {
public:
    explicit FixedToday(QDate date = QDate(1994, 4, 18))
        : m_previous(SetDateClock([this] { return m_date; })), m_date(date) {}
    ~FixedToday() { SetDateClock(std::move(m_previous)); }
    FixedToday(const FixedToday&) = delete;
    FixedToday& operator=(const FixedToday&) = delete;
    void Set(QDate date) { m_date = date; }

private:
    DateClock m_previous;
    QDate m_date;
};
