#include "data/Expense.h"
#include "data/Maintenance.h"
#include "data/TresslinDoc.h"
#include "data/Trip.h"
#include "platform/core/RecordingDC.h"
#include "views/LogListView.h"

#include <QApplication>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A log's list shown in a window of its kind, as the window commands make one.
class ListWindow : public ::testing::Test {
protected:
    ~ListWindow() override { view.reset(); }

    void Show(std::unique_ptr<CLogListView> pView) {
        view = std::move(pView);
        view->SetDocument(&doc);
        ASSERT_TRUE(view->OnCreate());
        view->resize(800, 300);
        view->OnInitialUpdate();
    }
    void AddTrips(int nCount) {
        for (int i = 0; i < nCount; ++i)
            doc.m_tripList.AddTail(new CTrip("01/02/94", 100, 110, 10, "trip"));
    }

    CTresslinDoc doc;
    std::unique_ptr<CLogListView> view;
};

TEST_F(ListWindow, EachKindScrollsOverItsWidthAnd32000Pixels) {
    struct Case {
        const char* name;
        std::function<std::unique_ptr<CLogListView>()> make;
        int nWidth;
    };
    const Case cases[] = {
        {"trips", [] { return std::make_unique<CLogListView>(tripWindow); }, 650},
        {"expenses", [] { return std::make_unique<CLogListView>(expenseWindow); }, 700},
        {"maintenance", [] { return std::make_unique<CLogListView>(maintenanceWindow); }, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Show(c.make());
        EXPECT_EQ(view->GetTotalSize(), QSize(c.nWidth, 32000));
    }
}

TEST_F(ListWindow, EveryRowCanBeScrolledIntoView) {
    AddTrips(1800);
    Show(std::make_unique<CLogListView>(tripWindow));
    // The headings and 1800 rows of 18 pixels.
    EXPECT_EQ(view->GetTotalSize().height(), 1801 * 18);

    // Rows entered in another window make room at the next paint.
    AddTrips(100);
    CRecordingDC dc;
    view->OnDraw(&dc);
    QCoreApplication::processEvents();
    EXPECT_EQ(view->GetTotalSize().height(), 1901 * 18);
}

TEST_F(ListWindow, KeysAndTheWheelScroll) {
    Show(std::make_unique<CLogListView>(tripWindow));
    struct Case {
        Qt::Key key;
        int nFrom;
        int nTo;
    };
    // A line is 20 pixels, a page 420; the window shows 300 of the 32000.
    const Case cases[] = {
        {Qt::Key_Down, 0, 20},
        {Qt::Key_Up, 100, 80},
        {Qt::Key_Up, 0, 0},
        {Qt::Key_PageDown, 0, 420},
        {Qt::Key_PageUp, 500, 80},
        {Qt::Key_End, 0, 32000 - 300},
        {Qt::Key_PageDown, 31600, 31700},
        {Qt::Key_Home, 5000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        view->ScrollToPosition({0, c.nFrom});
        QTest::keyClick(view.get(), c.key);
        EXPECT_EQ(view->GetScrollPosition(), QPoint(0, c.nTo));
    }

    view->ScrollToPosition({0, 0});
    QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view.get(), &wheel);
    EXPECT_EQ(view->GetScrollPosition(), QPoint(0, QApplication::wheelScrollLines() * 20));
}

TEST_F(ListWindow, OnlyTheScreenFollowsTheScrollPosition) {
    Show(std::make_unique<CLogListView>(expenseWindow));
    view->ScrollToPosition({0, 360});
    for (const bool bPrinting : {false, true}) {
        SCOPED_TRACE(bPrinting);
        CRecordingDC dc(bPrinting);
        dc.SetMapMode(MM_LOENGLISH);
        view->OnPrepareDC(&dc);
        EXPECT_EQ(dc.GetMapMode(), MM_TEXT);
        EXPECT_EQ(dc.GetViewportOrgY(), bPrinting ? 0 : -360);
    }
}

} // namespace
