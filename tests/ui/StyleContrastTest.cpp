// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesktopPalettes.h"
#include "platform/ui/ColourContrast.h"
#include "platform/ui/DialogLayout.h"
#include "platform/ui/DialogPalette.h"
#include "platform/ui/MDIFrameWnd.h"
#include "support/BareFrame.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>

#include <gtest/gtest.h>

#include <map>

using namespace Qt::StringLiterals;

namespace {

QRgb Commonest(const std::map<QRgb, int>& counts) {
    QRgb commonest = 0;
    int nMost = 0;
    for (const auto& [rgb, n] : counts)
        if (n > nMost)
            std::tie(commonest, nMost) = std::tie(rgb, n);
    return commonest;
}

// The contrast of the text in `area` of a picture. The text is the pixel that stands out most
// from the colour most of the area shows (the core of a stroke, where smoothing leaves the
// text's own colour); its ground is, line by line where the text is drawn, the colour most of
// that line shows, and the line where the ground is closest to the text counts (a ground in
// shades, as a window's title, is read at its worst).
double TextContrast(const QImage& picture, const QRect& area) {
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[picture.pixel(x, y)];
    const QColor ground(Commonest(counts));
    QColor text = ground;
    for (const auto& entry : counts)
        if (ContrastRatio(ground, QColor(entry.first)) > ContrastRatio(ground, text))
            text = QColor(entry.first);
    double worst = ContrastRatio(ground, text);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        std::map<QRgb, int> line;
        bool bText = false;
        for (int x = area.left(); x <= area.right(); ++x) {
            ++line[picture.pixel(x, y)];
            bText = bText || picture.pixel(x, y) == text.rgb();
        }
        if (bText)
            worst = std::min(worst, ContrastRatio(QColor(Commonest(line)), text));
    }
    return worst;
}

// Where a control writes its text: the whole inside of a field or a list, the text's own box
// centred in a button, beside the mark of a radio button, at the top left of a label.
QRect TextArea(const QWidget& control) {
    const QFontMetrics metrics(control.font());
    if (const auto* pButton = qobject_cast<const QPushButton*>(&control)) {
        return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter,
                                   metrics.size(Qt::TextShowMnemonic, pButton->text()),
                                   pButton->rect());
    }
    if (const auto* pRadio = qobject_cast<const QRadioButton*>(&control)) {
        QStyleOptionButton option;
        option.initFrom(pRadio);
        option.text = pRadio->text();
        return pRadio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, pRadio);
    }
    if (const auto* pLabel = qobject_cast<const QLabel*>(&control))
        return metrics.boundingRect(pLabel->contentsRect(), int(pLabel->alignment()),
                                    pLabel->text());
    // Inside the frame; a drop-down list's arrow is left out.
    const QRect inside = control.rect().adjusted(4, 4, -4, -4);
    if (qobject_cast<const QComboBox*>(&control))
        return inside.adjusted(0, 0, -control.height(), 0);
    return inside;
}

const DialogTemplate& ControlsTemplate() {
    using K = ControlKind;
    static const DialogTemplate tmpl{1,
                                     "Controls",
                                     0,
                                     0,
                                     200,
                                     120,
                                     "MS Sans Serif",
                                     8,
                                     DS_MODALFRAME,
                                     {
                                         {-1, K::label, "Ending Mileage:", 5, 5, 60, 10},
                                         {10, K::edit, "650", 70, 5, 60, 12},
                                         {11, K::edit, "04/18/94", 70, 20, 60, 12, CS_DISABLED},
                                         {12, K::radioButton, "Business", 5, 40, 60, 10},
                                         {13, K::dropDownList, "", 70, 40, 80, 60},
                                         {1, K::defPushButton, "OK", 5, 90, 50, 14},
                                         {14, K::pushButton, "Update", 60, 90, 50, 14, CS_DISABLED},
                                     }};
    return tmpl;
}

// Every text the program's windows draw, photographed as each desktop's style draws it with
// the program's colours: the menu bar and its menus (the current item and one that is off),
// a window's title, and every kind of control a dialog holds, on and off.
TEST(StyleContrast, EveryTextDrawnReadsOnItsGround) {
    const QPalette desktopDefault = QApplication::palette();
    for (const Desktop& desktop : Desktops()) {
        QApplication::setPalette(DialogPalette(desktop.palette, QColor(192, 192, 192), Qt::black));
        const auto expectReads = [&](const QString& what, const QImage& picture,
                                     const QRect& area) {
            ASSERT_FALSE(area.isEmpty()) << qPrintable(what);
            EXPECT_GE(TextContrast(picture, area), readableContrast)
                << desktop.name << " desktop: " << qPrintable(what);
        };

        CMDIFrameWnd::Resources resources;
        resources.frameMenu = {
            MenuItem::Popup(u"&File"_s, {MenuItem::Command(0xE100, u"&New"_s),
                                         MenuItem::Command(0xE101, u"&Export..."_s)}),
            MenuItem::Popup(u"&Help"_s, {MenuItem::Command(0xE140, u"&About"_s)})};
        CBareApp app;
        CBareFrame frame(app);
        ASSERT_TRUE(frame.LoadFrame(resources));
        frame.resize(400, 300);
        frame.show();
        const QImage bar = frame.menuBar()->grab().toImage();
        for (QAction* pAction : frame.menuBar()->actions())
            expectReads(u"menu bar "_s + pAction->text(), bar,
                        frame.menuBar()->actionGeometry(pAction).adjusted(2, 2, -2, -2));

        QMenu* pFile = frame.menuBar()->actions().front()->menu();
        pFile->actions().at(1)->setEnabled(false);
        pFile->popup(QPoint(0, 0));
        pFile->setActiveAction(pFile->actions().front());
        const QImage menu = pFile->grab().toImage();
        for (QAction* pAction : pFile->actions())
            expectReads(u"menu item "_s + pAction->text(), menu,
                        pFile->actionGeometry(pAction).adjusted(3, 3, -3, -3));
        pFile->close();

        QMdiArea area;
        QMdiSubWindow* pChild = area.addSubWindow(new QWidget);
        pChild->setWindowTitle(u"car.log"_s);
        pChild->resize(300, 200);
        area.resize(400, 300);
        area.show();
        area.setActiveSubWindow(pChild);
        const int nTitle = pChild->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, pChild);
        expectReads(u"window title"_s, pChild->grab().toImage(),
                    QRect(pChild->width() / 3, 3, pChild->width() / 3, nTitle - 6));

        QWidget dialog;
        LayOutDialog(dialog, ControlsTemplate());
        qobject_cast<QComboBox*>(FindDlgItem(dialog, 13))->addItem(u"Gas & Oil"_s);
        dialog.show();
        const QImage picture = dialog.grab().toImage();
        for (QWidget* pControl : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            expectReads(QString::fromLatin1(pControl->metaObject()->className()) + u' ' +
                            QString::number(GetDlgCtrlID(pControl)),
                        picture, TextArea(*pControl).translated(pControl->pos()));
    }
    QApplication::setPalette(desktopDefault);
}

} // namespace
