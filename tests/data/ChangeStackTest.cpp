// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/ChangeScope.h"
#include "data/TresslinDoc.h"
#include "platform/core/StringIds.h"

#include <gtest/gtest.h>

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
