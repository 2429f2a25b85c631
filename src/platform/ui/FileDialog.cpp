// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/FileDialog.h"

#include "platform/core/MessageBox.h"
#include "platform/core/StringTable.h"
#include "platform/ui/StylePixmaps.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

CFileDialog::Request& Last() {
    static CFileDialog::Request last;
    return last;
}

// Whether one of the filters ("LOG Files (*.log)", "All Files (*.*)") offers the extension.
bool FiltersOffer(const QStringList& filters, const QString& suffix) {
    for (const QString& filter : filters) {
        // The last parentheses hold the patterns, so a description may have its own: "Logs (old)
        // (*.log)" gives "*.log".
        const qsizetype open = filter.lastIndexOf(u'(');
        const qsizetype close = filter.lastIndexOf(u')');
        if (open < 0 || close < open)
            continue;
        const QStringList patterns = filter.mid(open + 1, close - open - 1)
                                         .split(QRegularExpression(u"[; ]"_s), Qt::SkipEmptyParts);
        for (const QString& pattern : patterns)
            if (pattern == u"*.*"_s || pattern.compare(u"*."_s + suffix, Qt::CaseInsensitive) == 0)
                return true;
    }
    return false;
}

} // namespace

CFileDialog::CFileDialog(bool bOpenFileDialog, QString defaultExt, QString fileName,
                         QStringList filters, QWidget* pParent)
    : m_bOpen(bOpenFileDialog), m_strDefaultExt(std::move(defaultExt)),
      m_strPathName(std::move(fileName)), m_filters(std::move(filters)), m_pParent(pParent) {}

int CFileDialog::DoModal() {
    for (;;) {
        Last() = {m_bOpen,
                  LoadResourceString(m_bOpen ? IDS_FILE_OPEN_TITLE : IDS_FILE_SAVE_AS_TITLE),
                  m_strPathName, m_filters};
        std::optional<QString> answer;
        if (!Answers().Take(answer))
            answer = PromptSeam().Get() ? PromptSeam().Get()(Last()) : Show();
        if (!answer)
            return IDCANCEL;
        // Stored before the extension is settled, so that after a No the next round starts from
        // the name as typed.
        m_strPathName = *answer;
        if (m_bOpen || m_strDefaultExt.isEmpty())
            return IDOK;
        // With default "log" and only "*.log" offered, "june" becomes "june.log" and "june.5"
        // becomes "june.5.log"; if "*.*" is offered too, "june.5" stays.
        const QString suffix = QFileInfo(*answer).suffix();
        if (!suffix.isEmpty() && FiltersOffer(m_filters, suffix))
            return IDOK;
        // The dialog confirmed replacing the name typed, not this one: ask for it, and on No
        // ask for a name again.
        const QString path = *answer + u'.' + m_strDefaultExt;
        const QFileInfo info(path);
        // exists() follows links and is false for one whose target is gone; isSymLink makes such a
        // name count as taken.
        if ((!info.exists() && !info.isSymLink()) ||
            AfxMessageBox(LoadResourceString(IDP_REPLACE_FILE).arg(info.fileName()),
                          MB_YESNO | MB_ICONEXCLAMATION) == IDYES) {
            m_strPathName = path;
            return IDOK;
        }
    }
}

std::optional<QString> CFileDialog::Show() const {
    // The title comes from the recorded request, so DoModal must fill that in before calling this.
    QFileDialog dialog(m_pParent, Last().title);
    dialog.setAcceptMode(m_bOpen ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(m_bOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilters(m_filters);
    dialog.setDefaultSuffix(m_strDefaultExt);
    if (!m_strPathName.isEmpty())
        dialog.selectFile(m_strPathName);
    const bool bAccepted = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    // Runs after a cancel as well, hence before the early return.
    ReleaseStylePixmaps();
    if (!bAccepted)
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

// Each round of DoModal takes a fresh answer, so a refused replacement uses up another one.
AnswerQueue<QString>& CFileDialog::Answers() {
    static AnswerQueue<QString> answers;
    return answers;
}

CFileDialog::Request CFileDialog::LastRequest() {
    return Last();
}

Seam<CFileDialog::Prompt>& CFileDialog::PromptSeam() {
    static Seam<Prompt> prompt;
    return prompt;
}
