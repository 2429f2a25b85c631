// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/ChangeScope.h"
#include "data/TresslinDoc.h"
#include "platform/core/StringIds.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace {

using namespace Qt::Literals::StringLiterals;

QByteArray State(int n) {
    return QByteArray::number(n);
}

// The stack keeps its newest hundred changes and forgets those taken back by a new one.
TEST(ChangeStack, KeepsTheNewestChangesAndDropsWhatANewChangeReplaces) {
    CChangeStack stack;
    stack.Reset(State(0));
    EXPECT_FALSE(stack.Record(u"same"_s, State(0)));
    for (int n = 1; n <= 105; ++n)
        ASSERT_TRUE(stack.Record(QString::number(n), State(n)));
    int nUndone = 0;
    while (stack.CanUndo()) {
        stack.Undo();
        ++nUndone;
    }
    EXPECT_EQ(nUndone, 100);
    EXPECT_EQ(stack.Current(), State(5));

    stack.Redo();
    EXPECT_EQ(stack.UndoName(), u"6"_s);
    EXPECT_EQ(stack.RedoName(), u"7"_s);
    stack.Record(u"other"_s, State(-1));
    EXPECT_FALSE(stack.CanRedo());
    EXPECT_EQ(stack.Undo(), State(6));
}

// Bytes no text repeats, as long as a long log.
QByteArray Noise(qsizetype nSize) {
    QByteArray bytes(nSize, Qt::Uninitialized);
    std::uint32_t x = 12345;
    for (char& ch : bytes) {
        x = x * 1103515245u + 12345u;
        ch = static_cast<char>(x >> 24);
    }
    return bytes;
}

// Each edit a change can make to a long log, one after another; undone and redone, every state
// comes back byte for byte. An edit in one place is held for little more than the bytes it
// changed, besides the current state, which is held whole.
TEST(ChangeStack, ALongLogsStatesComeBackWholeAndAnEditCostsWhatItChanged) {
    struct Edit {
        std::function<void(QByteArray&)> edit;
        bool bLocal;
    };
    const std::vector<Edit> edits = {
        {[](QByteArray& s) { s[500000] = static_cast<char>(s[500000] + 1); }, true},
        {[](QByteArray& s) { s.insert(300000, Noise(60)); }, true},
        {[](QByteArray& s) { s.remove(700000, 45); }, true},
        {[](QByteArray& s) { s.append(Noise(70)); }, true},
        {[](QByteArray& s) { s.prepend("ab"); }, true},
        {[](QByteArray& s) { s.chop(5000); }, true},
        {[](QByteArray& s) { s = s.left(1000); }, false},
        {[](QByteArray& s) { s = Noise(1 << 20).mid(7); }, false},
    };
    CChangeStack stack;
    stack.Reset(Noise(1 << 20));
    std::vector<QByteArray> states{stack.Current()};
    for (const Edit& edit : edits) {
        QByteArray next = states.back();
        edit.edit(next);
        const qsizetype nHeld = stack.HeldBytes() - states.back().size();
        ASSERT_TRUE(stack.Record(u"edit"_s, next));
        states.push_back(next);
        if (edit.bLocal) {
            EXPECT_LT(stack.HeldBytes() - next.size() - nHeld, 32 * 1024);
        }
    }
    for (std::size_t n = states.size() - 1; n-- > 0;)
        ASSERT_EQ(stack.Undo(), states[n]) << n;
    EXPECT_FALSE(stack.CanUndo());
    for (std::size_t n = 1; n < states.size(); ++n)
        ASSERT_EQ(stack.Redo(), states[n]) << n;
}

// A hundred small changes to a log of 2 MB are all kept, within a few MB.
TEST(ChangeStack, SmallChangesToALongLogKeepAllHundred) {
    QByteArray state = Noise(2 << 20);
    CChangeStack stack;
    stack.Reset(state);
    for (qsizetype n = 0; n < 100; ++n) {
        state[n * 20000] = static_cast<char>(state[n * 20000] + 1);
        ASSERT_TRUE(stack.Record(QString::number(n), state));
    }
    EXPECT_LT(stack.HeldBytes(), qsizetype{6} << 20);
    int nUndone = 0;
    while (stack.CanUndo()) {
        stack.Undo();
        ++nUndone;
    }
    EXPECT_EQ(nUndone, 100);
    EXPECT_EQ(stack.Current(), Noise(2 << 20));
}

// A change made without a scope is no state to go back to; reading a log anew forgets all.
TEST(ChangeStack, TheDocumentNeverGoesBackPastAChangeItDidNotRecord) {
    CTresslinDoc doc;
    doc.m_strMake = "Ford";
    {
        const CChangeScope scope(doc, IDS_CHANGE_LOG_ENTRY);
        doc.m_tripList.AddTail(new CTrip("01/02/27", 1000, 1100, 100, "first"));
    }
    doc.m_strMake = "Saab";
    const QByteArray unrecorded = doc.StateBytes();
    {
        const CChangeScope scope(doc, IDS_CHANGE_IMPORT);
        doc.m_tripList.AddTail(new CTrip("01/03/27", 1100, 1150, 50, "second"));
    }
    EXPECT_EQ(doc.Changes().UndoName(), u"Import"_s);
    ASSERT_TRUE(doc.Undo());
    EXPECT_EQ(doc.StateBytes(), unrecorded);
    EXPECT_EQ(doc.m_strMake, "Saab");
    EXPECT_FALSE(doc.Undo());

    ASSERT_TRUE(doc.Redo());
    EXPECT_EQ(doc.m_tripList.GetCount(), 2);
    doc.DeleteContents();
    EXPECT_FALSE(doc.Changes().CanUndo());
}

} // namespace
