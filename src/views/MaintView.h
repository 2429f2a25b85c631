#pragma once

#include "views/LogListView.h"

// The "Maintenance Log" window: the maintenance entries of a log, on the screen and on paper.
class CMaintView : public CLogListView {
    Q_OBJECT
public:
    CMaintView();

private:
    // Edit > Search > Maintenance: the dialog on this log, then a repaint when it changed
    // something.
    void OnSearchMaintenance();
};
