#pragma once

#include "views/LogListView.h"

// The "Expense Log" window: the expenses of a log, on the screen and on paper.
class CExpView : public CLogListView {
    Q_OBJECT
public:
    CExpView();
};
