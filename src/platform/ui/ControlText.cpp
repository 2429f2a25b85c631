// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/ControlText.h"

#include "platform/core/Windows1252.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

CString GetControlText(const QWidget& control) {
    QString text;
    if (auto* pEdit = qobject_cast<const QLineEdit*>(&control))
        text = pEdit->text();
    else if (auto* pMemo = qobject_cast<const QPlainTextEdit*>(&control))
        text = pMemo->toPlainText().replace(u'\n', u"\r\n"_s);
    else if (auto* pBox = qobject_cast<const QComboBox*>(&control))
        text = pBox->currentIndex() < 0 ? QString() : pBox->currentText();
    // A field only takes characters that a log can hold, so this cannot fail.
    CString result;
    EncodeWindows1252(text, result);
    return result;
}

void SetControlText(QWidget& control, const CString& text) {
    // A field that shows the text already is left alone: rewriting it would move its caret, drop
    // its undo and tell a screen reader that it changed.
    if (GetControlText(control) == text)
        return;
    const QString shown = DecodeWindows1252(text);
    if (auto* pEdit = qobject_cast<QLineEdit*>(&control)) {
        pEdit->setText(shown);
        pEdit->setCursorPosition(0); // a long text shows its beginning
    } else if (auto* pMemo = qobject_cast<QPlainTextEdit*>(&control)) {
        pMemo->setPlainText(QString(shown).replace(u"\r\n"_s, u"\n"_s));
    }
}
