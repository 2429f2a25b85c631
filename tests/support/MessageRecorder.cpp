#include "support/MessageRecorder.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

MessageRecorder::MessageRecorder()
    : m_previous(SetMessageBoxSink(
          [this](const QString& text, unsigned type) { return Record(text, type); })) {}

MessageRecorder::~MessageRecorder() {
    SetMessageBoxSink(std::move(m_previous));
}

void MessageRecorder::Clear() {
    m_texts.clear();
    m_types.clear();
}

int MessageRecorder::Record(const QString& text, unsigned type) {
    m_texts.push_back(text);
    m_types.push_back(type);
    if (m_bTakeFocus) {
        // A window of its own with a focused control, shown and closed again, moves the focus
        // out of the dialog and back as a modal message box does.
        QWidget* pOwner = QApplication::activeModalWidget();
        QWidget box(pOwner, Qt::Dialog);
        box.setWindowModality(Qt::ApplicationModal);
        auto* pEdit = new QLineEdit(&box);
        box.show();
        box.activateWindow();
        pEdit->setFocus();
        (void)QTest::qWaitForWindowActive(&box);
        if (m_whileShown)
            m_whileShown(text);
        box.close();
        if (pOwner) {
            pOwner->activateWindow();
            (void)QTest::qWaitForWindowActive(pOwner);
        }
    } else if (m_whileShown) {
        m_whileShown(text);
    }
    if (m_answers.empty())
        return IDOK;
    const int nAnswer = m_answers.front();
    m_answers.pop_front();
    return nAnswer;
}
