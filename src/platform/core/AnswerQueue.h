#pragma once

#include <deque>
#include <optional>

// The answers a test gives beforehand to the dialogs that come: each dialog takes the first one
// waiting, and asks as usual when none waits. An empty answer is Cancel.
template <class T> class AnswerQueue {
public:
    void Push(std::optional<T> answer) { m_answers.push_back(std::move(answer)); }
    // Takes the first answer waiting into `answer`; false when none waits.
    bool Take(std::optional<T>& answer) {
        if (m_answers.empty())
            return false;
        answer = std::move(m_answers.front());
        m_answers.pop_front();
        return true;
    }
    void Clear() { m_answers.clear(); }

private:
    std::deque<std::optional<T>> m_answers;
};
