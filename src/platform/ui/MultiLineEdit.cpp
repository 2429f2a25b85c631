// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/MultiLineEdit.h"

#include "platform/ui/MessageBeep.h"
#include "platform/ui/Windows1252Validator.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>

namespace {

// Control characters a key sends (Ctrl+A, Enter, Backspace) are editing, not text.
bool KeyTextTypeable(const QString& text) {
    QString printable;
    for (QChar ch : text) {
        if (ch.unicode() >= 0x20 && ch.unicode() != 0x7F)
            printable += ch;
    }
    return CWindows1252Validator::IsTypeable(printable);
}

} // namespace

CMultiLineEdit::CMultiLineEdit(QWidget* pParent) : QPlainTextEdit(pParent) {
    setTabChangesFocus(true);
}

void CMultiLineEdit::keyPressEvent(QKeyEvent* pEvent) {
    if (!KeyTextTypeable(pEvent->text())) {
        pEvent->accept();
        MessageBeep();
        return;
    }
    QPlainTextEdit::keyPressEvent(pEvent);
}

void CMultiLineEdit::inputMethodEvent(QInputMethodEvent* pEvent) {
    if (!CWindows1252Validator::IsTypeable(pEvent->commitString())) {
        pEvent->accept();
        MessageBeep();
        return;
    }
    QPlainTextEdit::inputMethodEvent(pEvent);
}

void CMultiLineEdit::focusInEvent(QFocusEvent* pEvent) {
    QPlainTextEdit::focusInEvent(pEvent);
    // Tab into a field selects its text, as in a one-line field.
    if (pEvent->reason() == Qt::TabFocusReason || pEvent->reason() == Qt::BacktabFocusReason)
        selectAll();
}

bool CMultiLineEdit::canInsertFromMimeData(const QMimeData* pSource) const {
    return pSource->hasText();
}

void CMultiLineEdit::insertFromMimeData(const QMimeData* pSource) {
    if (!pSource->hasText())
        return;
    // A text is taken whole or not at all.
    if (CWindows1252Validator::IsTypeable(pSource->text()))
        insertPlainText(pSource->text());
    else
        MessageBeep();
}
