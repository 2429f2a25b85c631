#pragma once

#include "views/LogListView.h"

// The "Trip Log" window: the trips of a log, on the screen and on paper.
class CListView : public CLogListView {
    Q_OBJECT
public:
    CListView();
};
