// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Expense.h"
#include "data/Maintenance.h"
#include "data/TresslinDoc.h"
#include "data/Trip.h"
#include "platform/core/RecordingDC.h"
#include "views/LogListView.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using namespace Qt::StringLiterals;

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
        {"trips", [] { return std::make_unique<CLogListView>(listWindow<CTrip>); }, 650},
        {"expenses", [] { return std::make_unique<CLogListView>(listWindow<CExpense>); }, 700},
        {"maintenance", [] { return std::make_unique<CLogListView>(listWindow<CMaintenance>); },
         500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Show(c.make());
        EXPECT_EQ(view->GetTotalSize(), QSize(c.nWidth, 32000));
    }
}

TEST_F(ListWindow, EveryRowCanBeScrolledIntoView) {
    AddTrips(1800);
    Show(std::make_unique<CLogListView>(listWindow<CTrip>));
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
    Show(std::make_unique<CLogListView>(listWindow<CTrip>));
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
    Show(std::make_unique<CLogListView>(listWindow<CExpense>));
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

// The cells of row `nRow`, as a screen reader reads them.
QString RowText(QAccessibleTableInterface& table, int nRow) {
    QStringList cells;
    for (int nColumn = 0; nColumn < table.columnCount(); ++nColumn)
        cells << table.cellAt(nRow, nColumn)->text(QAccessible::Name);
    return cells.join(u", ");
}

TEST_F(ListWindow, AssistiveTechnologyReadsTheRowsAsATableUnderTheHeadings) {
    doc.m_tripList.AddTail(new CTrip("04/18/94", 500, 650, 150, "Client visit"));
    doc.m_tripList.AddTail(new CTrip("04/19/94", 650, 730, 80, "Supplier"));
    doc.m_expenseList.AddTail(
        new CExpense("Gas & Oil", "04/18/94", "Fill-up at the station by the depot", 25.0f));
    doc.m_maintList.AddTail(new CMaintenance("04/20/94", "Oil change", 730));
    struct Case {
        const ListWindowKind& kind;
        QString name;
        int nRows;
        QString headings;
        QString firstRow;
    };
    const Case cases[] = {
        {listWindow<CTrip>, u"Trip Log"_s, 2, u"DATE, STARTING, ENDING, TOTAL, MEMO"_s,
         u"04/18/94, 500, 650, 150, Client visit"_s},
        // The notes as the row shows them: their first 30 characters.
        {listWindow<CExpense>, u"Expense Log"_s, 1, u"DATE, CATEGORY, AMOUNT, NOTES"_s,
         u"04/18/94, Gas & Oil, 25.00, Fill-up at the station by the"_s},
        {listWindow<CMaintenance>, u"Maintenance Log"_s, 1, u"DATE, ODOMETER, DESCRIPTION"_s,
         u"04/20/94, 730, Oil change"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.headings.toStdString());
        Show(std::make_unique<CLogListView>(c.kind));
        QAccessibleInterface* pView = QAccessible::queryAccessibleInterface(view.get());
        ASSERT_NE(pView, nullptr);
        EXPECT_EQ(pView->role(), QAccessible::Table);
        EXPECT_EQ(pView->text(QAccessible::Name), c.name);
        QAccessibleTableInterface* pTable = pView->tableInterface();
        ASSERT_NE(pTable, nullptr);
        EXPECT_EQ(pTable->rowCount(), c.nRows);
        EXPECT_EQ(RowText(*pTable, 0).toStdString(), c.firstRow.toStdString());
        // Each cell names its column's header, which reads the heading.
        QStringList headings;
        for (int nColumn = 0; nColumn < pTable->columnCount(); ++nColumn) {
            QAccessibleInterface* pCell = pTable->cellAt(c.nRows - 1, nColumn);
            EXPECT_EQ(pCell->role(), QAccessible::Cell);
            EXPECT_EQ(pCell->parent(), pView);
            EXPECT_EQ(pView->child(pView->indexOfChild(pCell)), pCell);
            const QList<QAccessibleInterface*> header =
                pCell->tableCellInterface()->columnHeaderCells();
            ASSERT_EQ(header.size(), 1);
            headings << header.front()->text(QAccessible::Name);
        }
        EXPECT_EQ(headings.join(u", ").toStdString(), c.headings.toStdString());
        EXPECT_EQ(pTable->cellAt(c.nRows, 0), nullptr);
    }
}

// Trips of other kinds: every trip in date order, the kind and destination in cells of their
// own after the others, and a picture wide enough for them.
TEST_F(ListWindow, AssistiveTechnologyReadsTheKindAndDestinationOfEveryTrip) {
    doc.m_tripList.AddTail(new CTrip("04/18/94", 500, 650, 150, "Client visit"));
    doc.m_tripList.AddTail(new CTrip("04/20/94", 700, 730, 30, "Supplier"));
    auto* pTrip = new CTrip("04/19/94", 650, 700, 50, "Groceries");
    pTrip->m_kind = TripKind::personal;
    pTrip->m_strDestination = "Market Street";
    doc.m_otherTripList.AddTail(pTrip);
    Show(std::make_unique<CLogListView>(listWindow<CTrip>));
    EXPECT_EQ(view->GetTotalSize(), QSize(1000, 32000));
    QAccessibleTableInterface* pTable =
        QAccessible::queryAccessibleInterface(view.get())->tableInterface();
    ASSERT_NE(pTable, nullptr);
    QStringList headings;
    for (int nColumn = 0; nColumn < pTable->columnCount(); ++nColumn)
        headings << pTable->columnDescription(nColumn);
    EXPECT_EQ(headings.join(u", "), u"DATE, STARTING, ENDING, TOTAL, MEMO, KIND, DESTINATION"_s);
    ASSERT_EQ(pTable->rowCount(), 3);
    EXPECT_EQ(RowText(*pTable, 0), u"04/18/94, 500, 650, 150, Client visit, Business, "_s);
    EXPECT_EQ(RowText(*pTable, 1), u"04/19/94, 650, 700, 50, Groceries, Personal, Market Street"_s);
    EXPECT_EQ(RowText(*pTable, 2), u"04/20/94, 700, 730, 30, Supplier, Business, "_s);
}

TEST_F(ListWindow, TheCurrentRowFollowsTheKeysAndTheScrolling) {
    for (int i = 0; i < 100; ++i)
        doc.m_tripList.AddTail(new CTrip("01/02/94", i, i + 10, 10, "trip"));
    Show(std::make_unique<CLogListView>(listWindow<CTrip>));
    view->show();
    QApplication::setActiveWindow(view.get());
    view->setFocus();
    ASSERT_TRUE(view->hasFocus());
    QAccessibleInterface* pView = QAccessible::queryAccessibleInterface(view.get());
    QAccessibleTableInterface* pTable = pView->tableInterface();
    ASSERT_NE(pTable, nullptr);
    EXPECT_EQ(pTable->selectedRows(), QList<int>{0});

    struct Step {
        std::function<void()> act;
        int nRow;
    };
    const Step steps[] = {
        {[&] { QTest::keyClick(view.get(), Qt::Key_Down); }, 1},
        {[&] { QTest::keyClick(view.get(), Qt::Key_Down); }, 2},
        {[&] { QTest::keyClick(view.get(), Qt::Key_Up); }, 1},
        {[&] { QTest::keyClick(view.get(), Qt::Key_PageDown); }, 24},
        {[&] { QTest::keyClick(view.get(), Qt::Key_End); }, 99},
        {[&] { QTest::keyClick(view.get(), Qt::Key_Home); }, 0},
        // Scrolled with the bar or the wheel: the first row shown whole, row 50 at 900 pixels.
        {[&] {
             view->ScrollToPosition({0, 890});
         },
         49},
        // A row still in the window stays the current one.
        {[&] {
             view->ScrollToPosition({0, 880});
         },
         49},
    };
    for (const Step& step : steps) {
        step.act();
        SCOPED_TRACE(step.nRow);
        EXPECT_EQ(pTable->selectedRows(), QList<int>{step.nRow});
        // One cell has the focus: the row's first, which the focus event names.
        EXPECT_TRUE(pTable->cellAt(step.nRow, 0)->state().focused);
        EXPECT_FALSE(pTable->cellAt(step.nRow, 1)->state().focused);
        EXPECT_TRUE(pTable->cellAt(step.nRow, 1)->state().selected);
        EXPECT_EQ(pView->focusChild(), pTable->cellAt(step.nRow, 0));
    }
}

} // namespace
