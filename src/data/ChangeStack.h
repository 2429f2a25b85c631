// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <deque>

// The log as its file would hold it before and after each of its last changes, with each
// change's name, so that Edit > Undo and Redo can take a change back and make it again. It keeps
// the newest changes only: no more than a hundred, and the oldest go first once the states
// together pass 64 MB.
class CChangeStack {
public:
    // Forgets every change; the log's state is no longer known.
    void Clear();
    bool IsStarted() const { return m_bStarted; }
    // The log is in `state` now, with no change to take back.
    void Reset(QByteArray state);
    // The state the last change left the log in (or the one it started from).
    const QByteArray& Current() const;

    // A change named `name` has led to `state`; the changes taken back are gone. False when the
    // state is the one the log was already in.
    bool Record(const QString& name, QByteArray state);

    bool CanUndo() const { return m_nDone > 0; }
    bool CanRedo() const { return m_nDone < m_steps.size(); }
    // The name of the change Undo takes back, and of the one Redo makes again.
    QString UndoName() const;
    QString RedoName() const;
    // Steps back over the last change, or forward over the last one taken back, and gives the
    // state the log is to be in.
    const QByteArray& Undo();
    const QByteArray& Redo();

private:
    struct Step {
        QString name;
        QByteArray state; // after the change
    };
    void Trim();

    bool m_bStarted = false;
    QByteArray m_base;
    std::deque<Step> m_steps;
    std::size_t m_nDone = 0;
};
