// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/MessageBox.h"
#include "platform/ui/PrintSetupDlg.h"
#include "platform/ui/Printer.h"
#include "support/ModalScript.h"

#include <QComboBox>
#include <QDir>
#include <QPageLayout>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A printer as the print dialog first offers it on a machine without printers.
class PrintSetup : public ::testing::Test {
protected:
    void SetUp() override {
        printer.setDocName(dir.filePath(u"trips"_s));
        printer.OfferPdfFile();
    }

    Seam<CPrinter::NamesSource>::Replacement noPrinters =
        CPrinter::NamesSeam().Replace([] { return QStringList(); });
    QTemporaryDir dir;
    CPrinter printer;
    ModalScript script;
};

TEST_F(PrintSetup, OkSetsThePaperAndOrientationAndPrintsNothing) {
    script.Then([](DialogUser& user) {
        auto* pPrinters = qobject_cast<QComboBox*>(user.Item(CPrintSetupDlg::IDC_PRINTER));
        ASSERT_NE(pPrinters, nullptr);
        EXPECT_EQ(pPrinters->currentText(), u"PDF file"_s);
        EXPECT_FALSE(pPrinters->isEnabled());
        EXPECT_EQ(user.Text(CPrintSetupDlg::IDC_PAPER), u"Letter / ANSI A"_s);
        user.Choose(CPrintSetupDlg::IDC_PAPER, u"A4"_s);
        user.Click(CPrintSetupDlg::IDC_LANDSCAPE);
        user.Click(IDOK);
    });
    CPrintSetupDlg dlg(printer);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A4);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    // A print would have left its PDF in this folder, so an empty folder shows that OK only stored
    // settings.
    EXPECT_TRUE(QDir(dir.path()).isEmpty());

    // The next print offers the paper set up, not the PDF file's first.
    printer.OfferPdfFile();
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A4);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
}

TEST_F(PrintSetup, CancelLeavesThePrinterAsItWas) {
    script.Then([](DialogUser& user) {
        // Paper and orientation are both changed before Cancel, so a dialog that wrote either one
        // to the printer at once would fail the checks below.
        user.Choose(CPrintSetupDlg::IDC_PAPER, u"Legal"_s);
        user.Click(CPrintSetupDlg::IDC_LANDSCAPE);
        user.Click(IDCANCEL);
    });
    CPrintSetupDlg dlg(printer);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::Letter);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

} // namespace
