#include "platform/ui/FileDialog.h"

#include "platform/core/MessageBox.h"

#include <QFileDialog>

#include <deque>

using namespace Qt::StringLiterals;

namespace {

std::deque<std::optional<QString>>& Answers() {
    static std::deque<std::optional<QString>> answers;
    return answers;
}

CFileDialog::Request& Last() {
    static CFileDialog::Request last;
    return last;
}

CFileDialog::Prompt& CurrentPrompt() {
    static CFileDialog::Prompt prompt;
    return prompt;
}

} // namespace

CFileDialog::CFileDialog(bool bOpenFileDialog, QString defaultExt, QString fileName,
                         QStringList filters, QWidget* pParent)
    : m_bOpen(bOpenFileDialog), m_strDefaultExt(std::move(defaultExt)),
      m_strPathName(std::move(fileName)), m_filters(std::move(filters)), m_pParent(pParent) {}

int CFileDialog::DoModal() {
    Last() = {m_bOpen, m_bOpen ? u"File Open"_s : u"File Save As"_s, m_strPathName, m_filters};
    std::optional<QString> answer;
    if (!Answers().empty()) {
        answer = Answers().front();
        Answers().pop_front();
    } else {
        answer = CurrentPrompt() ? CurrentPrompt()(Last()) : Show();
    }
    if (!answer)
        return IDCANCEL;
    m_strPathName = *answer;
    return IDOK;
}

std::optional<QString> CFileDialog::Show() const {
    QFileDialog dialog(m_pParent, Last().title);
    dialog.setAcceptMode(m_bOpen ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(m_bOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilters(m_filters);
    dialog.setDefaultSuffix(m_strDefaultExt);
    if (!m_strPathName.isEmpty())
        dialog.selectFile(m_strPathName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

void CFileDialog::SetNextAnswer(std::optional<QString> answer) {
    Answers().push_back(std::move(answer));
}

void CFileDialog::ClearAnswers() {
    Answers().clear();
}

CFileDialog::Request CFileDialog::LastRequest() {
    return Last();
}

CFileDialog::Prompt CFileDialog::SetPrompt(Prompt prompt) {
    return std::exchange(CurrentPrompt(), std::move(prompt));
}
