// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/ToolBar.h"

#include <QAction>
#include <QIcon>

using namespace Qt::Literals::StringLiterals;

CToolBar::CToolBar(QWidget* parent) : QToolBar(parent) {
    setObjectName(u"toolbar"_s);
    setMovable(false);
    setFloatable(false);
    // The frame offers its own toggle; the toolbar's context menu would be a second one.
    setContextMenuPolicy(Qt::PreventContextMenu);
}

bool CToolBar::LoadBitmap(const QPixmap& strip, int cx, int cy) {
    // Refused before anything is stored, so a failed call leaves the earlier strip and sizes in
    // place.
    if (strip.isNull() || cx <= 0 || cy <= 0)
        return false;
    m_strip = strip;
    m_cx = cx;
    m_cy = cy;
    setIconSize(QSize(cx, cy));
    return true;
}

bool CToolBar::SetButtons(const std::vector<unsigned>& commands,
                          const std::function<QAction*(unsigned)>& actionFor) {
    int nFace = 0;
    for (unsigned nID : commands) {
        if (nID == 0) {
            addSeparator();
            continue;
        }
        QAction* pAction = actionFor(nID);
        // With 16-pixel faces, a 64-pixel strip serves four buttons and the fifth fails (80 > 64);
        // buttons added before a failure stay.
        if (!pAction || (nFace + 1) * m_cx > m_strip.width())
            return false;
        // The menu shares the action but shows no picture.
        pAction->setIcon(QIcon(m_strip.copy(nFace * m_cx, 0, m_cx, m_cy)));
        pAction->setIconVisibleInMenu(false);
        // Gaps use up no face: commands 5, 0, 6 take faces 0 and 1.
        ++nFace;
        addAction(pAction);
        if (QWidget* pButton = widgetForAction(pAction))
            pButton->setFocusPolicy(Qt::NoFocus);
    }
    return true;
}
