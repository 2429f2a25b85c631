#include "platform/ui/WarningBox.h"

#include "platform/core/MessageBox.h"

#include <QApplication>
#include <QMessageBox>

std::unique_ptr<QMessageBox> CreateWarningBox(const QString& text, unsigned type,
                                              const QString& title, QWidget* pParent) {
    auto pBox = std::make_unique<QMessageBox>(QMessageBox::Warning, title, text,
                                              QMessageBox::NoButton, pParent);
    pBox->setTextFormat(Qt::PlainText);
    if ((type & 0xF) == MB_YESNOCANCEL) {
        pBox->setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        pBox->setDefaultButton(QMessageBox::Yes);
        pBox->setEscapeButton(QMessageBox::Cancel);
    } else {
        pBox->setStandardButtons(QMessageBox::Ok);
        pBox->setDefaultButton(QMessageBox::Ok);
    }
    return pBox;
}

int ShowWarningBox(const QString& text, unsigned type, const QString& title) {
    QWidget* pParent = QApplication::activeModalWidget();
    if (!pParent)
        pParent = QApplication::activeWindow();
    const auto pBox = CreateWarningBox(text, type, title, pParent);
    switch (pBox->exec()) {
    case QMessageBox::Yes:
        return IDYES;
    case QMessageBox::No:
        return IDNO;
    case QMessageBox::Cancel:
        return IDCANCEL;
    default:
        return IDOK;
    }
}

void InstallWarningBox(const QString& title) {
    SetMessageBoxSink(
        [title](const QString& text, unsigned type) { return ShowWarningBox(text, type, title); });
}
