#include "platform/ui/MultiLineEdit.h"

#include "platform/ui/Windows1252Validator.h"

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
        return;
    }
    QPlainTextEdit::keyPressEvent(pEvent);
}

void CMultiLineEdit::inputMethodEvent(QInputMethodEvent* pEvent) {
    if (!CWindows1252Validator::IsTypeable(pEvent->commitString())) {
        pEvent->accept();
        return;
    }
    QPlainTextEdit::inputMethodEvent(pEvent);
}

bool CMultiLineEdit::canInsertFromMimeData(const QMimeData* pSource) const {
    return pSource->hasText() && CWindows1252Validator::IsTypeable(pSource->text());
}

void CMultiLineEdit::insertFromMimeData(const QMimeData* pSource) {
    if (canInsertFromMimeData(pSource))
        insertPlainText(pSource->text());
}
