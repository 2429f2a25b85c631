// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QToolBar>

#include <functional>
#include <vector>

class QAction;

// A row of buttons, each showing one face of a bitmap strip and sending one command.
class CToolBar : public QToolBar {
    Q_OBJECT
public:
    explicit CToolBar(QWidget* parent = nullptr);

    // The faces, `cx` x `cy` pixels each, left to right in the strip.
    bool LoadBitmap(const QPixmap& strip, int cx, int cy);
    // One button per command, in order; 0 makes a gap. `actionFor` gives the command's action,
    // which the button shows with the next face of the strip.
    bool SetButtons(const std::vector<unsigned>& commands,
                    const std::function<QAction*(unsigned)>& actionFor);

private:
    QPixmap m_strip;
    int m_cx = 0;
    int m_cy = 0;
};
