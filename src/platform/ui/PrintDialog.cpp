// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/PrintDialog.h"

#include "platform/core/MessageBox.h"
#include "platform/ui/PrintInfo.h"

#include <QPrintDialog>
#include <QPrinter>

namespace {

CPrintDialog::Request& Last() {
    static CPrintDialog::Request last;
    return last;
}

} // namespace

CPrintDialog::CPrintDialog(QPrinter& printer, CPrintInfo& info, QWidget* pParent)
    : m_printer(printer), m_info(info), m_pParent(pParent) {}

int CPrintDialog::DoModal() {
    Last() = {m_info.GetMinPage(), m_info.GetMaxPage(), m_printer.docName(),
              m_printer.outputFileName()};
    std::optional<Answer> answer;
    // Take returning false means that nothing was queued. A queued nullopt is a Cancel, so it
    // skips the prompt too.
    if (!Answers().Take(answer)) {
        const Prompt& prompt = PromptSeam().Get();
        if (!prompt)
            return Show() ? IDOK : IDCANCEL;
        answer = prompt(Last());
    }
    if (!answer)
        return IDCANCEL;
    Take(*answer);
    return IDOK;
}

bool CPrintDialog::Show() {
    QPrintDialog dialog(&m_printer, m_pParent);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setMinMax(static_cast<int>(m_info.GetMinPage()), static_cast<int>(m_info.GetMaxPage()));
    dialog.setPrintRange(QAbstractPrintDialog::AllPages);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The range is written in both cases: zeros clear an earlier choice, and CPrintInfo then
    // answers with its first and last page.
    if (dialog.printRange() == QAbstractPrintDialog::PageRange)
        m_info.SetPageRange(static_cast<unsigned>(dialog.fromPage()),
                            static_cast<unsigned>(dialog.toPage()));
    else
        m_info.SetPageRange(0, 0);
    return true;
}

void CPrintDialog::Take(const Answer& answer) {
    if (!answer.outputFile.isEmpty()) {
        m_printer.setOutputFormat(QPrinter::PdfFormat);
        m_printer.setOutputFileName(answer.outputFile);
    }
    m_info.SetPageRange(answer.nFromPage, answer.nToPage);
}

AnswerQueue<CPrintDialog::Answer>& CPrintDialog::Answers() {
    static AnswerQueue<Answer> answers;
    return answers;
}

CPrintDialog::Request CPrintDialog::LastRequest() {
    return Last();
}

Seam<CPrintDialog::Prompt>& CPrintDialog::PromptSeam() {
    static Seam<Prompt> prompt;
    return prompt;
}
