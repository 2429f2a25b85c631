// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/Seam.h"

#include <QPrinter>
#include <QString>
#include <QStringList>

#include <functional>

// The printer a job prints on: US Letter with margins of a quarter inch until the user sets up
// another paper, whatever printer it is, so that its pages are those of the program's PDFs. It
// remembers the PDF file it offered, so that the next log printed renames an offer the user left
// as it was, and never a name the user chose.
class CPrinter : public QPrinter {
public:
    CPrinter();

    // On a machine without printers, readies the printer for a PDF file named after its
    // document.
    void OfferPdfFile();

    // The print queues of this machine; tests give a machine of their own.
    static QStringList PrinterNames();
    using NamesSource = std::function<QStringList()>;
    static Seam<NamesSource>& NamesSeam();

private:
    QString m_offeredPdf;
};
