#include "data/MessageNumbers.h"

#include "data/Money.h"
#include "platform/core/Windows1252.h"

#include <QLocale>

QString GroupedCount(std::int64_t n) {
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(n);
}

QString MessageAmount(double dAmount) {
    return DecodeWindows1252(CentsText(RoundedCents(dAmount)));
}
