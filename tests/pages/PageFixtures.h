// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/Expense.h"
#include "data/Maintenance.h"
#include "data/TresslinDoc.h"
#include "data/Trip.h"
#include "platform/core/RecordingDC.h"

#include <string>
#include <vector>

// A recording as lines a test can compare with a layout table: "x y text" for a text,
// "x..right y text" for a text cut at right, "line x y x2 y2" for a line, "fill left top right
// bottom shade" for a fill, each prefixed by "P " when drawn in a mode other than MM_TEXT.
inline std::vector<std::string> Drawn(const CRecordingDC& dc) {
    std::vector<std::string> lines;
    for (const CRecordingDC::Call& call : dc.Calls()) {
        std::string line = call.nMapMode == MM_TEXT ? "" : "P ";
        if (call.kind == CRecordingDC::Call::textOut)
            line += std::to_string(call.x) +
                    (call.nRight ? ".." + std::to_string(*call.nRight) : std::string()) + ' ' +
                    std::to_string(call.y) + ' ' + call.text.str();
        else
            line += (call.kind == CRecordingDC::Call::lineTo ? "line " : "fill ") +
                    std::to_string(call.x) + ' ' + std::to_string(call.y) + ' ' +
                    std::to_string(call.x2) + ' ' + std::to_string(call.y2) +
                    (call.kind == CRecordingDC::Call::fillShade ? ' ' + std::to_string(call.nShade)
                                                                : std::string());
        lines.push_back(line);
    }
    return lines;
}

// A document filled in place; it destroys its records when it goes.
struct PagesDoc : CTresslinDoc {
    PagesDoc& Trip(const char* date, int start, int end, const char* memo = "") {
        m_tripList.AddTail(new CTrip(date, start, end, end - start, memo));
        return *this;
    }
    // A trip of another kind, kept in the extension block's list: add them in date order.
    PagesDoc& Trip(TripKind kind, const char* date, int start, int end, const char* memo = "",
                   const char* destination = "") {
        auto* pTrip = new CTrip(date, start, end, end - start, memo);
        pTrip->m_kind = kind;
        pTrip->m_strDestination = destination;
        m_otherTripList.AddTail(pTrip);
        return *this;
    }
    // The destination of the business trip added last.
    PagesDoc& To(const char* destination) {
        static_cast<CTrip*>(m_tripList.GetTail())->m_strDestination = destination;
        return *this;
    }
    PagesDoc& Expense(const char* date, const char* category, float amount,
                      const char* notes = "") {
        m_expenseList.AddTail(new CExpense(category, date, notes, amount));
        return *this;
    }
    PagesDoc& Service(const char* date, int mileage, const char* description) {
        m_maintList.AddTail(new CMaintenance(date, description, mileage));
        return *this;
    }
};
