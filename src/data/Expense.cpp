/*
 * Moves an expense to and from an archive; both branches must name the fields in the same order,
 * since they are read back in sequence.
 */
#include "data/Expense.h"

#include "platform/core/Archive.h"

IMPLEMENT_SERIAL(CExpense, 0)

CExpense::CExpense(const CString& strCategory, const CString& strDate, const CString& strNotes,
                   float fAmount)
    : m_strCategory(strCategory), m_strDate(strDate), m_strNotes(strNotes), m_fAmount(fAmount) {}

void CExpense::Serialize(CArchive& ar) {
    if (ar.IsStoring())
        ar << m_strCategory << m_strDate << m_strNotes << m_fAmount;
    else
        ar >> m_strCategory >> m_strDate >> m_strNotes >> m_fAmount;
}
