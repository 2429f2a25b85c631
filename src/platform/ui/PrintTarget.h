#pragma once

#include "platform/core/Seam.h"

#include <functional>
#include <memory>

class CDC;
class QPrinter;

// What a print job draws its pages on: the printer (or the PDF file the print dialog chose), or
// whatever a test puts in its place.
class CPrintTarget {
public:
    virtual ~CPrintTarget() = default;

    // The printable area's height in 0.01 inch, before and during the job.
    virtual int GetPageHeight() const = 0;
    // Opens the job on its first page; false when it cannot be started.
    virtual bool StartDoc() = 0;
    // The surface of the page being printed, from StartDoc to EndDoc; NewPage may change it.
    virtual CDC& GetDC() = 0;
    // Ends the page printed and starts the next; false when the device refused.
    virtual bool NewPage() = 0;
    // Ends the job and hands it to the print system; false when the job failed.
    virtual bool EndDoc() = 0;

    // The target for a job on `printer`. The default draws on the printer itself.
    static std::unique_ptr<CPrintTarget> Create(QPrinter& printer);
    // What Create goes through; empty, it is the default.
    using Factory = std::function<std::unique_ptr<CPrintTarget>(QPrinter& printer)>;
    static Seam<Factory>& FactorySeam();
};
