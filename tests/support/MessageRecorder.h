// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/MessageBox.h"

#include <QString>

#include <deque>
#include <functional>
#include <vector>

// Records every message instead of showing it, for its lifetime. Messages are answered from a
// queue of answers, then with IDOK.
class MessageRecorder {
public:
    using Hook = std::function<void(const QString& text)>;

    MessageRecorder();
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    void Answer(int nAnswer) { m_answers.push_back(nAnswer); }
    // Runs while each message is "up", as the user would see the screen then.
    void WhileShown(Hook hook) { m_whileShown = std::move(hook); }

    const std::vector<QString>& Texts() const { return m_texts; }
    const std::vector<unsigned>& Types() const { return m_types; }
    void Clear();

private:
    int Record(const QString& text, unsigned type);

    std::vector<QString> m_texts;
    std::vector<unsigned> m_types;
    std::deque<int> m_answers;
    Hook m_whileShown;
    Seam<MessageBoxSink>::Replacement m_sink;
};
