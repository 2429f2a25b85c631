#include "platform/ui/FileDialog.h"

#include "platform/core/MessageBox.h"

#include <QFileDialog>

#include <deque>

namespace {

std::deque<std::optional<QString>>& Answers() {
    static std::deque<std::optional<QString>> answers;
    return answers;
}

CFileDialog::Request& Last() {
    static CFileDialog::Request last;
    return last;
}

} // namespace

CFileDialog::CFileDialog(bool bOpenFileDialog, QString defaultExt, QString fileName,
                         QStringList filters, QWidget* pParent)
    : m_bOpen(bOpenFileDialog), m_strDefaultExt(std::move(defaultExt)),
      m_strPathName(std::move(fileName)), m_filters(std::move(filters)), m_pParent(pParent) {}

int CFileDialog::DoModal() {
    Last() = {m_bOpen, m_strPathName, m_filters};
    if (!Answers().empty()) {
        const std::optional<QString> answer = Answers().front();
        Answers().pop_front();
        if (!answer)
            return IDCANCEL;
        m_strPathName = *answer;
        return IDOK;
    }

    QFileDialog dialog(m_pParent);
    dialog.setAcceptMode(m_bOpen ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(m_bOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilters(m_filters);
    dialog.setDefaultSuffix(m_strDefaultExt);
    if (!m_strPathName.isEmpty())
        dialog.selectFile(m_strPathName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return IDCANCEL;
    m_strPathName = dialog.selectedFiles().constFirst();
    return IDOK;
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
