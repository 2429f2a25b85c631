// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/MessageRecorder.h"

MessageRecorder::MessageRecorder()
    : m_sink(MessageBoxSinkSeam().Replace(
          [this](const QString& text, unsigned type) { return Record(text, type); })) {}

void MessageRecorder::Clear() {
    m_texts.clear();
    m_types.clear();
}

int MessageRecorder::Record(const QString& text, unsigned type) {
    m_texts.push_back(text);
    m_types.push_back(type);
    // Runs before the answer is picked, so the hook can still queue one for this very message.
    if (m_whileShown)
        m_whileShown(text);
    if (m_answers.empty())
        return IDOK;
    const int nAnswer = m_answers.front();
    m_answers.pop_front();
    return nAnswer;
}
