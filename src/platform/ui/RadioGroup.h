// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QButtonGroup>

class QRadioButton;

// Radio buttons that work as one control, as a dialog's group of choices does: when its first
// button is a tab stop, the group is one tab stop, on the marked button (the first while none
// is marked); the arrow keys move to the next or the previous button and mark it. They do not
// click it: what a click does (going on to another field) is for the mouse and the space bar.
class CRadioGroup : public QButtonGroup {
    Q_OBJECT
public:
    explicit CRadioGroup(QObject* pParent);

    // `bTabStop` of the first button says whether the group is a tab stop.
    void AddButton(QRadioButton* pButton, bool bTabStop);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    void MoveTabStop();

    bool m_bTabStop = false;
};
