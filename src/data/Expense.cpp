#include "data/Expense.h"

#include "data/RecordFields.h"

IMPLEMENT_SERIAL(CExpense, 0)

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
