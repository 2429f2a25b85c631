// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Expense.h"

#include "data/RecordFields.h"

#include <algorithm>
#include <span>
#include <string_view>

IMPLEMENT_SERIAL(CExpense, 0)

// The dialogs' choices begin with the nine, in their order.
static_assert(std::ranges::equal(
    CExpense::categories, std::span(CExpense::choices).first<std::size(CExpense::categories)>(), {},
    [](const char* text) { return std::string_view(text); },
    [](const char* text) { return std::string_view(text); }));

CExpense::CExpense(const CString& strCategory, const CString& strDate, const CString& strNotes,
                   float fAmount)
    : m_strCategory(strCategory), m_strDate(strDate), m_strNotes(strNotes), m_fAmount(fAmount) {}

void CExpense::Serialize(CArchive& ar) {
    if (ar.IsStoring() && m_strCategory == parking) {
        CExpense listed = *this;
        listed.m_strCategory = listedAsOther;
        SerializeFields(ar, listed);
        return;
    }
    SerializeFields(ar, *this);
}
