// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/Object.h"
#include "platform/core/String.h"

#include <QDateTime>

class CDC;

class CExpense : public CObject {
    DECLARE_SERIAL(CExpense)
public:
    CExpense() = default;
    CExpense(const CString& strCategory, const CString& strDate, const CString& strNotes,
             float fAmount);

    void Serialize(CArchive& ar) override;
    // Its row of a list at y: the screen columns in MM_TEXT, the print columns in any other mode.
    void Draw(CDC& dc, int y) const;

    // The nine fixed categories, in the order the expense dialogs put them into their lists.
    static constexpr const char* categories[9] = {
        "Gas & Oil", "Tires",   "Tolls", "License/Registration", "Inspection", "Insurance",
        "Parts",     "Repairs", "Other"};
    // A category of the extension block: the log's list stores such an expense as "Other", and
    // the block keeps what the user chose.
    static constexpr const char* parking = "Parking";
    static constexpr const char* listedAsOther = "Other";
    // What the expense dialogs offer and a CSV import takes: the nine, then Parking.
    static constexpr const char* choices[10] = {
        "Gas & Oil", "Tires", "Tolls", "License/Registration", "Inspection", "Insurance", "Parts",
        "Repairs",   "Other", parking};

    CString m_strCategory;
    CString m_strDate;
    CString m_strNotes;
    float m_fAmount = 0.0f;
    // When TRESSLIN took the entry in, kept in the extension block; invalid when not known.
    QDateTime m_entered;
};
