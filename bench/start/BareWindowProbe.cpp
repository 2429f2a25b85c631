// SPDX-License-Identifier: GPL-3.0-or-later
// The baseline: a bare Qt main window with the program's main menu, toolbar and status bar,
// shown maximised and painted at once, and nothing else, up to the moment it takes input.
#include "InputReady.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QPixmap>
#include <QStatusBar>
#include <QToolBar>

using namespace Qt::StringLiterals;

namespace {

// No action is connected to anything; the menus are there to be built and laid out. The text after
// a tab is only shown in the shortcut column and sets no shortcut.
void AddMenus(QMenuBar& bar) {
    QMenu* pFile = bar.addMenu(u"&File"_s);
    pFile->addAction(u"&New\tCtrl+N"_s);
    pFile->addAction(u"&Open...\tCtrl+O"_s);
    pFile->addSeparator();
    pFile->addAction(u"P&rint Setup..."_s);
    pFile->addSeparator();
    pFile->addAction(u"Recent File"_s)->setEnabled(false);
    pFile->addSeparator();
    pFile->addAction(u"E&xit"_s);
    QMenu* pView = bar.addMenu(u"&View"_s);
    pView->addAction(u"&Toolbar"_s)->setCheckable(true);
    pView->addAction(u"&Status Bar"_s)->setCheckable(true);
    QMenu* pHelp = bar.addMenu(u"&Help"_s);
    pHelp->addAction(u"&Index..."_s);
    pHelp->addAction(u"&Using Help..."_s);
    pHelp->addSeparator();
    pHelp->addAction(u"&About TRESSLIN..."_s);
}

// Nine buttons in groups of four, two and three, all with one plain grey face. A QPixmap needs the
// application object, so this can run only after main has made it.
void AddButtons(QToolBar& bar) {
    QPixmap face(16, 15);
    face.fill(Qt::gray);
    for (int n = 0; n < 9; ++n) {
        if (n == 4 || n == 6)
            bar.addSeparator();
        bar.addAction(QIcon(face), QString::number(n));
    }
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    new InputReady(app);
    QMainWindow window;
    window.setWindowTitle(u"TRESSLIN Windows Application"_s);
    window.setCentralWidget(new QMdiArea);
    AddMenus(*window.menuBar());
    auto* pToolBar = window.addToolBar(u"Toolbar"_s);
    pToolBar->setIconSize(QSize(16, 15));
    AddButtons(*pToolBar);
    for (const QString& text : {u"CAP"_s, u"NUM"_s, u"SCRL"_s})
        window.statusBar()->addPermanentWidget(new QLabel(text));
    window.statusBar()->showMessage(u"Ready"_s);
    window.setWindowState(Qt::WindowMaximized);
    window.show();
    window.repaint();
    return QApplication::exec();
}
