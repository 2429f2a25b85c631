#pragma once

#include "views/LogListView.h"

// The "Trip Log" window: the trips of a log, on the screen and on paper.
class CListView : public CLogListView {
    Q_OBJECT
public:
    CListView();

private:
    // Edit > Search > Trips: the dialog on this log, then a repaint when it changed something.
    void OnSearchTrips();
};
