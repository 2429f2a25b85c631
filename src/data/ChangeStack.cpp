// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/ChangeStack.h"

#include <utility>

namespace {

constexpr std::size_t kMaxSteps = 100;
constexpr qsizetype kMaxBytes = qsizetype{64} << 20;

} // namespace

void CChangeStack::Clear() {
    m_bStarted = false;
    m_base.clear();
    m_steps.clear();
    m_nDone = 0;
}

void CChangeStack::Reset(QByteArray state) {
    Clear();
    m_base = std::move(state);
    m_bStarted = true;
}

const QByteArray& CChangeStack::Current() const {
    return m_nDone == 0 ? m_base : m_steps[m_nDone - 1].state;
}

bool CChangeStack::Record(const QString& name, QByteArray state) {
    if (state == Current())
        return false;
    m_steps.erase(m_steps.begin() + static_cast<std::ptrdiff_t>(m_nDone), m_steps.end());
    m_steps.push_back({name, std::move(state)});
    ++m_nDone;
    Trim();
    return true;
}

void CChangeStack::Trim() {
    qsizetype nBytes = m_base.size();
    for (const Step& step : m_steps)
        nBytes += step.state.size();
    while (m_steps.size() > 1 && (m_steps.size() > kMaxSteps || nBytes > kMaxBytes)) {
        nBytes -= m_base.size();
        m_base = std::move(m_steps.front().state);
        m_steps.pop_front();
        --m_nDone;
    }
}

QString CChangeStack::UndoName() const {
    return CanUndo() ? m_steps[m_nDone - 1].name : QString();
}

QString CChangeStack::RedoName() const {
    return CanRedo() ? m_steps[m_nDone].name : QString();
}

const QByteArray& CChangeStack::Undo() {
    if (CanUndo())
        --m_nDone;
    return Current();
}

const QByteArray& CChangeStack::Redo() {
    if (CanRedo())
        ++m_nDone;
    return Current();
}
