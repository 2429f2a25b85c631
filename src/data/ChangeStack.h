// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <deque>
#include <vector>

// The log as its file would hold it before and after each of its last changes, with each
// change's name, so that Edit > Undo and Redo can take a change back and make it again. It keeps
// the newest changes only: no more than a hundred, and the oldest go first once what it holds
// passes 64 MB. A state is held in pieces cut where its bytes say, so that a piece a change left
// as it was is held once for every state that has it: a change to a long log costs about as much
// as the bytes it changed.
class CChangeStack {
public:
    // Forgets every change; the log's state is no longer known.
    void Clear();
    bool IsStarted() const { return m_bStarted; }
    // The log is in `state` now, with no change to take back.
    void Reset(QByteArray state);
    // The state the last change left the log in (or the one it started from).
    const QByteArray& Current() const { return m_current; }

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

    // The bytes the states take: the current one whole, and each piece once.
    qsizetype HeldBytes() const;

private:
    using Pieces = std::vector<QByteArray>;
    struct Step {
        QString name;
        Pieces state;        // after the change
        qsizetype nNewBytes; // in pieces the state before did not have
    };
    // `state` in pieces, those `neighbour` has too shared with it; adds the bytes of the others
    // to `nNewBytes`.
    static Pieces Cut(const QByteArray& state, const Pieces& neighbour, qsizetype& nNewBytes);
    static QByteArray Join(const Pieces& pieces);
    const Pieces& PiecesAt(std::size_t nDone) const;
    void Trim();

    bool m_bStarted = false;
    QByteArray m_current;
    Pieces m_base;
    qsizetype m_nBaseBytes = 0;
    std::deque<Step> m_steps;
    std::size_t m_nDone = 0;
};
