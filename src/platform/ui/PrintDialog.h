// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/AnswerQueue.h"
#include "platform/core/Seam.h"

#include <QString>

#include <functional>
#include <optional>

class CPrintInfo;
class QPrinter;
class QWidget;

// The standard print dialog on the job's printer. Printing into a PDF file is always offered,
// and is the choice on a machine without printers. Tests give the next answers beforehand; a
// dialog with an answer waiting takes it without showing anything.
class CPrintDialog {
public:
    CPrintDialog(QPrinter& printer, CPrintInfo& info, QWidget* pParent = nullptr);

    // IDOK with the printer and the page range set, IDCANCEL otherwise.
    int DoModal();

    // What a dialog offers.
    struct Request {
        unsigned nMinPage = 1;
        unsigned nMaxPage = 1;
        QString docName;
        QString outputFile; // the PDF file offered, if any
    };
    // What a test answers: the job goes into the PDF file `outputFile`, or with no file to the
    // printer as the dialog found it, pages nFromPage to nToPage (0 and 0: every page).
    struct Answer {
        QString outputFile;
        unsigned nFromPage = 0;
        unsigned nToPage = 0;
    };
    // The answers of coming dialogs, or nullopt for Cancel.
    static AnswerQueue<Answer>& Answers();
    // What the last dialog offered, for tests to look at.
    static Request LastRequest();
    // Asks when no answer waits: the default shows Qt's print dialog.
    using Prompt = std::function<std::optional<Answer>(const Request& request)>;
    static Seam<Prompt>& PromptSeam();

private:
    bool Show();
    void Take(const Answer& answer);

    QPrinter& m_printer;
    CPrintInfo& m_info;
    QWidget* m_pParent;
};
