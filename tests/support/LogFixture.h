// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/Expense.h"
#include "data/Maintenance.h"
#include "data/TresslinDoc.h"
#include "data/Trip.h"
#include "support/FailingAllocation.h"
#include "support/FixedToday.h"
#include "support/ListAccess.h"
#include "support/MessageRecorder.h"
#include "support/ModalScript.h"

#include <gtest/gtest.h>

#include <cstdint>

// A log whose lists a test fills, the user's script, the messages shown, and a day that stays
// the same (04/18/94).
class LogTest : public ::testing::Test {
protected:
    // A trip with ending 0 is open, with total 0.
    void AddTrip(const char* date, std::int32_t lStart, std::int32_t lEnd, const char* memo = "") {
        doc.m_tripList.AddTail(new CTrip(date, lStart, lEnd, lEnd ? lEnd - lStart : 0, memo));
    }
    void AddExpense(const char* date, float fAmount, const char* category = "Tolls",
                    const char* notes = "") {
        doc.m_expenseList.AddTail(new CExpense(category, date, notes, fAmount));
    }
    void AddMaintenance(const char* date, std::int32_t lMileage, const char* description = "") {
        doc.m_maintList.AddTail(new CMaintenance(date, description, lMileage));
    }

    FixedToday today;
    CTresslinDoc doc;
    MessageRecorder messages;
    ModalScript script;
};
