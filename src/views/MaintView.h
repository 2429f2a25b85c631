#pragma once

#include "views/LogListView.h"

// The "Maintenance Log" window: the maintenance entries of a log, on the screen and on paper.
class CMaintView : public CLogListView {
    Q_OBJECT
public:
    CMaintView();
};
