// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TakingFocus.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

MessageRecorder::Hook TakingFocus(MessageRecorder::Hook whileShown) {
    return [whileShown = std::move(whileShown)](const QString& text) {
        // A window of its own with a focused control, shown and closed again, moves the focus
        // out of the dialog and back as a modal message box does.
        QWidget* pOwner = QApplication::activeModalWidget();
        QWidget box(pOwner, Qt::Dialog);
        box.setWindowModality(Qt::ApplicationModal);
        auto* pEdit = new QLineEdit(&box);
        box.show();
        box.activateWindow();
        pEdit->setFocus();
        (void)QTest::qWaitForWindowActive(&box);
        if (whileShown)
            whileShown(text);
        box.close();
        if (pOwner) {
            pOwner->activateWindow();
            (void)QTest::qWaitForWindowActive(pOwner);
        }
    };
}
