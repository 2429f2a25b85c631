/*
 * Tests the shape alone: "99/99/99" passes, "1/02/03" does not.
 */
#include "entry/DateText.h"

bool IsValidDateText(const CString& text) {
    return text.GetLength() == 8 && text.GetAt(2) == '/' && text.GetAt(5) == '/';
}
