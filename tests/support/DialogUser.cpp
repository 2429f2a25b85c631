// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/DialogUser.h"

#include "platform/ui/Dialog.h"
#include "platform/ui/DialogLayout.h"
#include "platform/ui/MultiLineEdit.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

using namespace Qt::StringLiterals;

#include <gtest/gtest.h>

bool DialogUser::Open() const {
    if (Ended()) {
        ADD_FAILURE() << "the dialog has already closed";
        return false;
    }
    return true;
}

// Returns null after recording the failure, so callers must check the result.
QWidget* DialogUser::Item(int nID) const {
    QWidget* pItem = m_dlg.GetDlgItem(nID);
    if (!pItem)
        ADD_FAILURE() << "no control " << nID;
    return pItem;
}

void DialogUser::Click(int nID) {
    QWidget* pItem = Item(nID);
    if (!pItem || !Open())
        return;
    QTest::mouseClick(pItem, Qt::LeftButton, Qt::NoModifier, pItem->rect().center());
}

void DialogUser::Type(const QString& text) {
    if (!Open())
        return;
    for (QChar ch : text) {
        // Looked up again for each character, since a key may move the focus.
        QWidget* pTarget = QApplication::focusWidget();
        if (!pTarget)
            pTarget = &m_dlg;
        // QTest types only Latin-1 by itself; other characters come as text of a key.
        if (ch.unicode() < 0x80)
            QTest::keyClick(pTarget, ch.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, pTarget, Qt::Key_unknown, QString(ch),
                                Qt::NoModifier);
    }
}

void DialogUser::Fill(int nID, const QString& text) {
    Click(nID);
    // The check run by the field being left can send the focus elsewhere; typing would then
    // overwrite the wrong field. An empty text only selects what is there, since no key follows to
    // replace it.
    if (FocusID() != nID)
        return;
    Key(Qt::Key_A, Qt::ControlModifier);
    Type(text);
}

void DialogUser::Choose(int nID, const QString& item) {
    auto* pBox = qobject_cast<QComboBox*>(Item(nID));
    if (!pBox || !Open())
        return;
    // Taking the focus first lets the field being left run its check, as a mouse click would.
    pBox->setFocus(Qt::MouseFocusReason);
    const int index = pBox->findText(item);
    if (index < 0)
        ADD_FAILURE() << "no item " << item.toStdString();
    pBox->setCurrentIndex(index);
}

void DialogUser::Toggle(int nID, const QString& item) {
    auto* pList = qobject_cast<QListWidget*>(Item(nID));
    if (!pList || !Open())
        return;
    pList->setFocus(Qt::MouseFocusReason);
    for (int i = 0; i < pList->count(); ++i) {
        if (pList->item(i)->text().startsWith(item)) {
            pList->setCurrentRow(i);
            QTest::keyClick(pList, Qt::Key_Space);
            return;
        }
    }
    ADD_FAILURE() << "no item " << item.toStdString();
}

void DialogUser::Key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    if (!Open())
        return;
    QWidget* pTarget = QApplication::focusWidget();
    QTest::keyClick(pTarget ? pTarget : &m_dlg, key, modifiers);
}

void DialogUser::CloseBox() {
    if (Open())
        m_dlg.close();
}

// Works after the dialog has closed too; a control of another kind gives an empty string.
QString DialogUser::Text(int nID) const {
    QWidget* pItem = Item(nID);
    if (auto* pEdit = qobject_cast<QLineEdit*>(pItem))
        return pEdit->text();
    if (auto* pEdit = qobject_cast<CMultiLineEdit*>(pItem))
        return pEdit->toPlainText();
    if (auto* pBox = qobject_cast<QComboBox*>(pItem))
        return pBox->currentText();
    return {};
}

int DialogUser::FocusID() const {
    // The focus is the whole application's, not just this dialog's.
    return GetDlgCtrlID(QApplication::focusWidget());
}

bool DialogUser::AllSelected(int nID) const {
    QWidget* pItem = Item(nID);
    // An empty field counts as all selected, both texts being empty.
    if (auto* pEdit = qobject_cast<QLineEdit*>(pItem))
        return pEdit->selectedText() == pEdit->text();
    // Lengths are compared because QTextCursor gives line breaks as U+2029 where toPlainText has a
    // newline, so the texts of a memo with several lines would differ.
    if (auto* pEdit = qobject_cast<CMultiLineEdit*>(pItem))
        return pEdit->textCursor().selectedText().size() == pEdit->toPlainText().size();
    return false;
}

QStringList DialogUser::Lines(int nID) const {
    QStringList lines;
    if (auto* pList = qobject_cast<QListWidget*>(Item(nID)))
        for (int i = 0; i < pList->count(); ++i)
            lines << (pList->item(i)->checkState() == Qt::Checked ? u"[x] "_s : u"[ ] "_s) +
                         pList->item(i)->text();
    return lines;
}

bool DialogUser::Ended() const {
    return !m_dlg.isVisible();
}
