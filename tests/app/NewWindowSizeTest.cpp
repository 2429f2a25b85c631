// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppFixture.h"

#include <QMdiArea>

namespace {

using NewWindowSize = AppTest;

void Settle() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// A log opened as the program starts is shown while the main window still waits for the
// desktop to maximise it (at a scale of 2 its first size is too small for the form).
TEST_F(NewWindowSize, AWindowMadeInAnAreaTooSmallGrowsWithItToTheSizeItsFormNeeds) {
    Start();
    Frame().setWindowState(Qt::WindowNoState);
    Frame().resize(420, 340);
    Settle();
    ASSERT_NE(NewLog(), nullptr);
    CMDIChildWnd* pFrame = Active();
    const QSize wanted = pFrame->sizeHint();
    ASSERT_LT(Frame().MDIClient()->viewport()->height(), wanted.height());
    EXPECT_EQ(pFrame->size(), wanted.boundedTo(Frame().MDIClient()->viewport()->size()));

    Frame().resize(600, 440);
    Settle();
    EXPECT_EQ(pFrame->size(), wanted.boundedTo(Frame().MDIClient()->viewport()->size()));
    Frame().setWindowState(Qt::WindowMaximized);
    Settle();
    ASSERT_TRUE(
        QRect(QPoint(), Frame().MDIClient()->viewport()->size()).contains(QRect(QPoint(), wanted)));
    EXPECT_EQ(pFrame->size(), wanted);

    // Once the user has sized a window, the size is theirs.
    Frame().setWindowState(Qt::WindowNoState);
    Frame().resize(420, 340);
    Settle();
    ASSERT_NE(NewLog(), nullptr);
    CMDIChildWnd* pSized = Active();
    ASSERT_NE(pSized->size(), wanted);
    pSized->resize(200, 150);
    Frame().setWindowState(Qt::WindowMaximized);
    Settle();
    EXPECT_EQ(pSized->size(), QSize(200, 150));
}

} // namespace
