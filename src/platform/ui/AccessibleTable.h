// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QStringList>

class QWidget;

// A widget that draws rows of texts under a heading line, told to assistive technology as a
// table: the rows, the headings, each cell's text and the row the user is at.
class CTableSource {
public:
    virtual ~CTableSource() = default;
    virtual QStringList TableHeadings() const = 0;
    virtual int TableRowCount() const = 0;
    virtual QStringList TableRow(int nRow) const = 0;
    // The row the user is at; -1 when there is none.
    virtual int TableCurrentRow() const = 0;
    // Where row `nRow` stands in the widget (-1: the heading line).
    virtual QRect TableRowRect(int nRow) const = 0;
};

// Gives every widget that is a CTableSource its table, from then on. Once is enough.
void InstallAccessibleTables();
// Tells assistive technology that the rows of `pView` changed.
void NotifyTableRowsChanged(QWidget* pView);
// Tells assistive technology that the user is at row `nRow` of `pView` now.
void NotifyTableCurrentRow(QWidget* pView, int nRow);
