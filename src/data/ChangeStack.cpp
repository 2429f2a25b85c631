// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/ChangeStack.h"

#include <QSet>

#include <array>
#include <cstdint>
#include <utility>

namespace {

constexpr std::size_t kMaxSteps = 100;
constexpr qsizetype kMaxBytes = qsizetype{64} << 20;

// Pieces end where a rolling hash of the last bytes has its low ten bits clear (about every
// kilobyte), never before 256 bytes nor after 8 KB: an edit moves the ends near it only, and the
// pieces after it come out as before.
constexpr qsizetype kMinPiece = 256;
constexpr qsizetype kMaxPiece = qsizetype{8} * 1024;
constexpr std::uint64_t kEndMask = (1u << 10) - 1;

constexpr std::array<std::uint64_t, 256> GearTable() {
    std::array<std::uint64_t, 256> table{};
    std::uint64_t x = 0x9E3779B97F4A7C15u;
    for (std::uint64_t& entry : table) {
        // splitmix64
        x += 0x9E3779B97F4A7C15u;
        std::uint64_t z = x;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        entry = z ^ (z >> 31);
    }
    return table;
}
constexpr std::array<std::uint64_t, 256> kGear = GearTable();

} // namespace

void CChangeStack::Clear() {
    m_bStarted = false;
    m_current.clear();
    m_base.clear();
    m_nBaseBytes = 0;
    m_steps.clear();
    m_nDone = 0;
}

void CChangeStack::Reset(QByteArray state) {
    Clear();
    m_base = Cut(state, {}, m_nBaseBytes);
    m_current = std::move(state);
    m_bStarted = true;
}

CChangeStack::Pieces CChangeStack::Cut(const QByteArray& state, const Pieces& neighbour,
                                       qsizetype& nNewBytes) {
    QSet<QByteArray> known;
    known.reserve(static_cast<qsizetype>(neighbour.size()));
    for (const QByteArray& piece : neighbour)
        known.insert(piece);
    Pieces pieces;
    const auto take = [&](qsizetype nAt, qsizetype nLength) {
        const QByteArray bytes = QByteArray::fromRawData(state.constData() + nAt, nLength);
        if (const auto it = known.constFind(bytes); it != known.cend()) {
            pieces.push_back(*it);
        } else {
            pieces.emplace_back(bytes.constData(), nLength);
            nNewBytes += nLength;
        }
    };
    const auto* p = reinterpret_cast<const unsigned char*>(state.constData());
    qsizetype nStart = 0;
    std::uint64_t hash = 0;
    for (qsizetype n = 0; n < state.size(); ++n) {
        hash = (hash << 1) + kGear[p[n]];
        const qsizetype nLength = n + 1 - nStart;
        if ((nLength >= kMinPiece && (hash & kEndMask) == 0) || nLength >= kMaxPiece) {
            take(nStart, nLength);
            nStart = n + 1;
            hash = 0;
        }
    }
    if (nStart < state.size())
        take(nStart, state.size() - nStart);
    return pieces;
}

QByteArray CChangeStack::Join(const Pieces& pieces) {
    qsizetype nSize = 0;
    for (const QByteArray& piece : pieces)
        nSize += piece.size();
    QByteArray state;
    state.reserve(nSize);
    for (const QByteArray& piece : pieces)
        state.append(piece);
    return state;
}

const CChangeStack::Pieces& CChangeStack::PiecesAt(std::size_t nDone) const {
    return nDone == 0 ? m_base : m_steps[nDone - 1].state;
}

bool CChangeStack::Record(const QString& name, QByteArray state) {
    if (state == m_current)
        return false;
    m_steps.erase(m_steps.begin() + static_cast<std::ptrdiff_t>(m_nDone), m_steps.end());
    qsizetype nNewBytes = 0;
    Pieces pieces = Cut(state, PiecesAt(m_nDone), nNewBytes);
    m_steps.push_back({name, std::move(pieces), nNewBytes});
    m_current = std::move(state);
    ++m_nDone;
    Trim();
    return true;
}

qsizetype CChangeStack::HeldBytes() const {
    qsizetype nBytes = m_current.size() + m_nBaseBytes;
    for (const Step& step : m_steps)
        nBytes += step.nNewBytes;
    return nBytes;
}

void CChangeStack::Trim() {
    qsizetype nBytes = HeldBytes();
    while (m_steps.size() > 1 && (m_steps.size() > kMaxSteps || nBytes > kMaxBytes)) {
        // The oldest state goes; the next one's pieces are all it holds now.
        Step& next = m_steps.front();
        qsizetype nNextBytes = 0;
        for (const QByteArray& piece : next.state)
            nNextBytes += piece.size();
        nBytes += nNextBytes - next.nNewBytes - m_nBaseBytes;
        m_base = std::move(next.state);
        m_nBaseBytes = nNextBytes;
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
        m_current = Join(PiecesAt(--m_nDone));
    return m_current;
}

const QByteArray& CChangeStack::Redo() {
    if (CanRedo())
        m_current = Join(PiecesAt(++m_nDone));
    return m_current;
}
