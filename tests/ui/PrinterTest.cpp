// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/Printer.h"

#include <QPageLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(Printer, WithoutPrintersOffersAPdfFileNamedAfterTheLog) {
    const auto noPrinters = CPrinter::NamesSeam().Replace([] { return QStringList(); });
    CPrinter printer;
    printer.setDocName(u"trips.log"_s);
    printer.OfferPdfFile();
    EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
    EXPECT_TRUE(printer.outputFileName().endsWith(u"/trips.log.pdf"_s));
    const QPageLayout layout = printer.pageLayout();
    EXPECT_EQ(layout.pageSize().id(), QPageSize::Letter);
    EXPECT_EQ(layout.margins(QPageLayout::Inch), QMarginsF(0.25, 0.25, 0.25, 0.25));

    // The name offered follows the next log; a name the user chose stays.
    printer.setDocName(u"LOG2"_s);
    printer.OfferPdfFile();
    EXPECT_TRUE(printer.outputFileName().endsWith(u"/LOG2.pdf"_s));
    printer.setOutputFileName(u"/tmp/mine.pdf"_s);
    printer.setDocName(u"LOG3"_s);
    printer.OfferPdfFile();
    EXPECT_EQ(printer.outputFileName(), u"/tmp/mine.pdf"_s);
}

} // namespace
