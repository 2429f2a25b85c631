// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/ObList.h"
#include "platform/core/Object.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class CItem : public CObject {
    DECLARE_DYNCREATE(CItem)
public:
    int m_n = 0;
};
IMPLEMENT_DYNCREATE(CItem)

std::vector<CObject*> Forward(const CObList& list) {
    std::vector<CObject*> out;
    // GetNext returns the item at pos and moves pos on, to null after the tail, which ends the
    // loop.
    for (POSITION pos = list.GetHeadPosition(); pos;)
        out.push_back(list.GetNext(pos));
    return out;
}

std::vector<CObject*> Backward(const CObList& list) {
    std::vector<CObject*> out;
    // Each item goes in at the front, so the walk from the tail yields head-to-tail order too.
    for (POSITION pos = list.GetTailPosition(); pos;)
        out.insert(out.begin(), list.GetPrev(pos));
    return out;
}

class ObListTest : public ::testing::Test {
protected:
    CItem a, b, c, d;
    CObList list;

    void ExpectOrder(const std::vector<CObject*>& expected) {
        EXPECT_EQ(Forward(list), expected);
        EXPECT_EQ(Backward(list), expected);
        EXPECT_EQ(list.GetCount(), static_cast<int>(expected.size()));
        EXPECT_EQ(list.GetHead(), expected.empty() ? nullptr : expected.front());
        EXPECT_EQ(list.GetTail(), expected.empty() ? nullptr : expected.back());
    }
};

TEST_F(ObListTest, InsertBeforeHeadMiddleAndEndKeepsBothDirectionsLinked) {
    list.AddTail(&b);
    list.InsertBefore(list.GetHeadPosition(), &a);
    list.InsertBefore(nullptr, &d); // no position: at the tail
    // Find gives the position of d, so c lands between b and d.
    list.InsertBefore(list.Find(&d), &c);
    ExpectOrder({&a, &b, &c, &d});
}

TEST_F(ObListTest, RemoveAtEachEndAndInTheMiddle) {
    for (CObject* p : {&a, &b, &c, &d})
        list.AddTail(p);
    list.RemoveAt(list.Find(&b));
    ExpectOrder({&a, &c, &d});
    list.RemoveAt(list.GetHeadPosition());
    ExpectOrder({&c, &d});
    EXPECT_EQ(list.RemoveTail(), &d);
    ExpectOrder({&c});
    EXPECT_EQ(list.RemoveTail(), &c);
    ExpectOrder({});
    EXPECT_EQ(list.RemoveTail(), nullptr);
}

TEST_F(ObListTest, FindStartsAfterTheGivenPositionAndSetAtReplaces) {
    list.AddTail(&a);
    list.AddTail(&b);
    list.AddTail(&a);
    const POSITION first = list.Find(&a);
    // a is in the list twice; the search begins behind first, so it finds the third entry instead
    // of the same one again.
    const POSITION second = list.Find(&a, first);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(list.Find(&a, second), nullptr);
    EXPECT_EQ(list.Find(&c), nullptr);
    list.SetAt(second, &c);
    ExpectOrder({&a, &b, &c});
}

TEST_F(ObListTest, SwapExchangesContents) {
    list.AddTail(&a);
    CObList other;
    other.AddTail(&b);
    other.AddTail(&c);
    list.Swap(other);
    ExpectOrder({&b, &c});
    EXPECT_EQ(Forward(other), (std::vector<CObject*>{&a}));
}

} // namespace
