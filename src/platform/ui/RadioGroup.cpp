// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/RadioGroup.h"

#include <QKeyEvent>
#include <QRadioButton>

CRadioGroup::CRadioGroup(QObject* pParent) : QButtonGroup(pParent) {
    setExclusive(true);
    connect(this, &QButtonGroup::buttonToggled, this, [this] { MoveTabStop(); });
}

void CRadioGroup::AddButton(QRadioButton* pButton, bool bTabStop) {
    if (buttons().isEmpty())
        m_bTabStop = bTabStop;
    addButton(pButton);
    pButton->installEventFilter(this);
    MoveTabStop();
}

void CRadioGroup::MoveTabStop() {
    const QList<QAbstractButton*> all = buttons();
    if (!m_bTabStop || all.isEmpty())
        return;
    QAbstractButton* pStop = checkedButton() ? checkedButton() : all.front();
    for (QAbstractButton* pButton : all)
        pButton->setFocusPolicy(pButton == pStop ? Qt::StrongFocus : Qt::ClickFocus);
}

bool CRadioGroup::eventFilter(QObject* pWatched, QEvent* pEvent) {
    if (pEvent->type() != QEvent::KeyPress)
        return QButtonGroup::eventFilter(pWatched, pEvent);
    const auto* pKey = static_cast<QKeyEvent*>(pEvent);
    int step = 0;
    if (pKey->key() == Qt::Key_Down || pKey->key() == Qt::Key_Right)
        step = 1;
    else if (pKey->key() == Qt::Key_Up || pKey->key() == Qt::Key_Left)
        step = -1;
    const QList<QAbstractButton*> all = buttons();
    const auto at = all.indexOf(qobject_cast<QAbstractButton*>(pWatched));
    if (step == 0 || at < 0 || (pKey->modifiers() & ~Qt::KeypadModifier))
        return QButtonGroup::eventFilter(pWatched, pEvent);
    const auto count = all.size();
    for (qsizetype i = 1; i < count; ++i) {
        QAbstractButton* pNext = all[(at + step * i + count) % count];
        if (pNext->isEnabled()) {
            pNext->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            pNext->setChecked(true);
            break;
        }
    }
    return true;
}
