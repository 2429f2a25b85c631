// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Money.h"

#include <cmath>
#include <cstdlib>

void CExactSum::Add(double dAmount) {
    const double dSum = m_dSum + dAmount;
    m_dCarry += std::abs(m_dSum) >= std::abs(dAmount) ? (m_dSum - dSum) + dAmount
                                                      : (dAmount - dSum) + m_dSum;
    m_dSum = dSum;
}

std::int64_t RoundedCents(double dAmount) {
    // dAmount x 100 is dHigh + dLow exactly; only a tie in dHigh can be undone by dLow, since
    // any other dHigh lies at least a unit of its last place away from the nearest half.
    const double dHigh = dAmount * 100;
    const double dLow = std::fma(dAmount, 100.0, -dHigh);
    double dCents = std::round(dHigh);
    if (std::abs(dHigh - std::trunc(dHigh)) == 0.5 && dLow != 0 && (dLow < 0) != (dHigh < 0))
        dCents = std::trunc(dHigh);
    return static_cast<std::int64_t>(dCents);
}

CString CentsText(std::int64_t nCents) {
    CString text;
    text.Format("%s%lld.%02lld", nCents < 0 ? "-" : "", std::llabs(nCents) / 100,
                std::llabs(nCents) % 100);
    return text;
}
