// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/DialogLayout.h"
#include "resources/EntryDialogs.h"
#include "resources/LogSheetTemplate.h"
#include "resources/ServiceDialogs.h"

#include <QApplication>
#include <QLineEdit>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionFrame>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A style that pads a field's text well inside its frame, as some desktop styles do.
class CPaddingStyle : public QProxyStyle {
public:
    CPaddingStyle() : QProxyStyle(QStyleFactory::create(u"Fusion"_s)) {}
    void polish(QWidget* pWidget) override {
        QProxyStyle::polish(pWidget);
        if (auto* pEdit = qobject_cast<QLineEdit*>(pWidget))
            pEdit->setTextMargins(8, 0, 8, 0);
    }
    using QProxyStyle::polish;
};

// The width a field gives its text: inside the frame the style draws, less the style's text
// margins and the two pixels a field keeps free on each side.
int TextRoom(const QLineEdit& edit) {
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.rect = edit.rect();
    option.lineWidth = edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit);
    const QRect contents =
        edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
    return contents.width() - edit.textMargins().left() - edit.textMargins().right() - 4;
}

// The widest texts of the narrowest fields show whole under the plain style and under one
// that pads.
TEST(FieldTextFit, TheWidestTextsShowWholeUnderEveryStyle) {
    struct Case {
        const char* name;
        const DialogTemplate& tmpl;
        int nID;
        QString text;
    };
    const Case cases[] = {
        {"the sheet's expenses", LogSheetTemplate(), IDC_SHEET_EXPENSE_TOTAL, u"$     25.00"_s},
        {"the sheet's business use", LogSheetTemplate(), IDC_SHEET_BUSINESS_PCT, u"100.00"_s},
        {"an expense's date", ExpensesTemplate(), IDC_EXPDATE, u"12/24/26"_s},
        {"an expense's amount", ExpensesTemplate(), IDC_AMOUNT, u"9999.99"_s},
        {"a maintenance date", MaintenanceTemplate(), IDC_MAINTDATE, u"12/24/26"_s},
        {"a service's miles", ServiceIntervalsTemplate(), IDC_SERVICEMILES, u"100000"_s},
        {"a service's months", ServiceIntervalsTemplate(), IDC_SERVICEMONTHS, u"120"_s},
    };
    const QString plainStyle = QApplication::style()->name();
    for (const bool bPadding : {false, true}) {
        if (bPadding)
            QApplication::setStyle(new CPaddingStyle);
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << c.name << (bPadding ? ", padded" : ""));
            QWidget host;
            LayOutDialog(host, c.tmpl);
            auto* pEdit = qobject_cast<QLineEdit*>(FindDlgItem(host, c.nID));
            ASSERT_NE(pEdit, nullptr);
            host.show();
            EXPECT_LE(pEdit->fontMetrics().horizontalAdvance(c.text), TextRoom(*pEdit));
        }
    }
    QApplication::setStyle(plainStyle);
}

} // namespace
