// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <deque>
#include <optional>

// The answers a test gives beforehand to the dialogs that come: each dialog takes the first one
// waiting, and asks as usual when none waits. An empty answer is Cancel.
template <class T> class AnswerQueue {
public:
    // The answers given while it lives: at its end, those not taken go and the ones that waited
    // before it come back.
    class [[nodiscard]] Scope {
    public:
        explicit Scope(AnswerQueue& queue) : m_queue(queue), m_before(std::move(queue.m_answers)) {
            m_queue.m_answers.clear();
        }
        ~Scope() { m_queue.m_answers = std::move(m_before); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        AnswerQueue& m_queue;
        std::deque<std::optional<T>> m_before;
    };
    Scope Scoped() { return Scope(*this); }

    void Push(std::optional<T> answer) { m_answers.push_back(std::move(answer)); }
    // Takes the first answer waiting into `answer`; false when none waits.
    bool Take(std::optional<T>& answer) {
        if (m_answers.empty())
            return false;
        answer = std::move(m_answers.front());
        m_answers.pop_front();
        return true;
    }

private:
    std::deque<std::optional<T>> m_answers;
};
