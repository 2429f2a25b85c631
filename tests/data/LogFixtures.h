// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/Expense.h"
#include "data/Maintenance.h"
#include "data/TresslinDoc.h"
#include "data/Trip.h"
#include "platform/core/Archive.h"
#include "platform/core/MemFile.h"
#include "support/ExampleLog.h"
#include "support/ListAccess.h"
#include "support/LogBytes.h"

#include <QStringList>

#include <ostream>

// Readable failure output for Qt texts.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& texts, std::ostream* os) {
    *os << '{';
    for (const QString& text : texts)
        PrintTo(text, os), *os << ' ';
    *os << '}';
}

// The 1994 Lumo Vester log: two trips, one maintenance entry, one expense.
inline void FillExample(CTresslinDoc& doc) {
    doc.m_strYear = "1994";
    doc.m_strMake = "Lumo";
    doc.m_strModel = "Vester";
    // Set by hand, so these must agree with the trips below: 150 + 80 = 230 business miles and 730
    // - 500 = 230 miles to date, hence 100.00 %.
    doc.m_lBeginMileage = 500;
    doc.m_lLastMileage = 730;
    doc.m_lBusinessMileage = 230;
    doc.m_lMilesToDate = 230;
    doc.m_strBusinessPct = "100.00";
    doc.m_strExpenseTotal.Format("$%10.2f", 25.0);
    doc.m_fExpenseTotal = 25.0f;
    doc.m_lastTrip.Set("04/19/94", 650, 730, 80, "Supplier");
    doc.m_tripList.AddTail(new CTrip("04/18/94", 500, 650, 150, "Client visit"));
    doc.m_tripList.AddTail(new CTrip("04/19/94", 650, 730, 80, "Supplier"));
    doc.m_maintList.AddTail(new CMaintenance("04/20/94", "Oil change", 730));
    doc.m_expenseList.AddTail(new CExpense("Gas & Oil", "04/18/94", "Fill-up", 25.0f));
}

inline QByteArray Save(CTresslinDoc& doc) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    doc.Serialize(ar);
    // Closing flushes what the archive still buffers, so it comes before the bytes are taken.
    ar.Close();
    return file.GetData();
}

// Reads `bytes` as a log; archive errors that reach the caller propagate.
inline void Load(CTresslinDoc& doc, const QByteArray& bytes) {
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    doc.Serialize(ar);
    ar.Close();
}
