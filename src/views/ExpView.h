#pragma once

#include "views/LogListView.h"

// The "Expense Log" window: the expenses of a log, on the screen and on paper.
class CExpView : public CLogListView {
    Q_OBJECT
public:
    CExpView();

private:
    // Edit > Search > Expenses: the dialog on this log, then a repaint when it changed something.
    void OnSearchExpenses();
};
