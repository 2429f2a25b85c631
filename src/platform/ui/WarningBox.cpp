// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/WarningBox.h"

#include "platform/core/MessageBox.h"
#include "platform/ui/StylePixmaps.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>

namespace {

// Room the window frame takes beside the caption text: its icon and close box.
constexpr int captionButtonsWidth = 120;

} // namespace

std::unique_ptr<QMessageBox> CreateWarningBox(const QString& text, unsigned type,
                                              const QString& title, QWidget* pParent) {
    auto pBox = std::make_unique<QMessageBox>(QMessageBox::Warning, title, text,
                                              QMessageBox::NoButton, pParent);
    // Plain text keeps Qt from guessing at rich text: a message holding "<b>" shows those
    // characters as they are.
    pBox->setTextFormat(Qt::PlainText);
    // Only the low four bits choose the buttons, so a flag above them, or-ed into the type, does
    // not disturb this test.
    if ((type & 0xF) == MB_YESNOCANCEL) {
        pBox->setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        pBox->setDefaultButton(QMessageBox::Yes);
        pBox->setEscapeButton(QMessageBox::Cancel);
    } else if ((type & 0xF) == MB_YESNO) {
        // A question whose Yes replaces something: Enter or Esc keeps it.
        pBox->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        pBox->setDefaultButton((type & MB_ENTERYES) ? QMessageBox::Yes : QMessageBox::No);
        pBox->setEscapeButton(QMessageBox::No);
    } else {
        pBox->setStandardButtons(QMessageBox::Ok);
        pBox->setDefaultButton(QMessageBox::Ok);
    }
    // As wide as its caption, so the application title is never cut short.
    if (auto* pGrid = qobject_cast<QGridLayout*>(pBox->layout())) {
        const int width = pBox->fontMetrics().horizontalAdvance(title) + captionButtonsWidth;
        // An empty item on a new last row, across all columns, forces the width: a caption 200
        // pixels wide asks for 320.
        pGrid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                       pGrid->rowCount(), 0, 1, pGrid->columnCount());
    }
    return pBox;
}

int ShowWarningBox(const QString& text, unsigned type, const QString& title) {
    // An open modal dialog comes first, so the box belongs to it and not to the window it blocks.
    QWidget* pParent = QApplication::activeModalWidget();
    if (!pParent)
        pParent = QApplication::activeWindow();
    const int nResult = CreateWarningBox(text, type, title, pParent)->exec();
    ReleaseStylePixmaps();
    switch (nResult) {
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
    // The title is captured by value because the handler outlives this call.
    MessageBoxSinkSeam().Install(
        [title](const QString& text, unsigned type) { return ShowWarningBox(text, type, title); });
}
