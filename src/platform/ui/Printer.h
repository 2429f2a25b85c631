#pragma once

#include <QPrinter>
#include <QString>

// The printer a job prints on. It remembers the PDF file it offered, so that the next log
// printed renames an offer the user left as it was, and never a name the user chose.
class CPrinter : public QPrinter {
public:
    // On a machine without printers, readies the printer for a PDF file named after its
    // document, on US Letter with margins of a quarter inch, the paper of the program's PDFs.
    void OfferPdfFile();

private:
    QString m_offeredPdf;
};
