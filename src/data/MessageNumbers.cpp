// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/MessageNumbers.h"

#include "data/Money.h"
#include "platform/core/Windows1252.h"

#include <QLocale>

#include <cmath>

QString GroupedCount(std::int64_t n) {
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(n);
}

QString MessageAmount(double dAmount) {
    // A file can hold any float: past the cents 64 bits hold, and for no number at all, the
    // digits as they are.
    if (!(std::abs(dAmount) < 9e16))
        return QString::number(dAmount, 'f', 2);
    return DecodeWindows1252(CentsText(RoundedCents(dAmount)));
}
