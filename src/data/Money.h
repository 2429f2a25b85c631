// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/String.h"

#include <cstdint>

// Adds amounts with a carry of what each addition rounded off (compensated summation): the sum
// of a year of expenses is the sum of their values as stored, whatever their number and order.
class CExactSum {
public:
    void Add(double dAmount);
    double Value() const { return m_dSum + m_dCarry; }

private:
    double m_dSum = 0;
    double m_dCarry = 0;
};

// An amount in whole cents, rounded half away from zero on its exact value: 7715.625 is 771563.
std::int64_t RoundedCents(double dAmount);
// Whole cents as dollars with two decimals: "7715.63", "-0.50".
CString CentsText(std::int64_t nCents);
