// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/Seam.h"

#include <QString>

#include <functional>
#include <memory>

class CDC;
class QPrinter;

// What a print job draws its pages on: a PDF file that goes to the printer's print queue (or is
// the file the print dialog chose), or whatever a test puts in its place.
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
    // After EndDoc: why the job failed, in the print system's words, when it said.
    virtual QString GetFailure() const { return {}; }
    // After EndDoc: the job's number in the print queue that took it; 0 when it went elsewhere.
    virtual int GetQueuedJob() const { return 0; }

    // The target for a job on `printer`. The default draws on the printer itself.
    static std::unique_ptr<CPrintTarget> Create(QPrinter& printer);
    // What Create goes through; empty, it is the default.
    using Factory = std::function<std::unique_ptr<CPrintTarget>(QPrinter& printer)>;
    static Seam<Factory>& FactorySeam();
};
