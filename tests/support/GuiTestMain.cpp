// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/MessageBox.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/PrintDialog.h"

#include <QApplication>
#include <QStandardPaths>

#include <gmock/gmock.h>

#include <clocale>

using namespace Qt::StringLiterals;

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    // Qt takes the desktop's locale; the C runtime's number formats must not follow it.
    std::setlocale(LC_NUMERIC, "C");
    ::testing::InitGoogleMock(&argc, argv);

    // Nothing may wait for a user who is not there: an unplanned message, dialog or file
    // dialog fails the test and answers as if cancelled.
    MessageBoxSinkSeam().Install([](const QString& text, unsigned) {
        ADD_FAILURE() << "unexpected message: " << text.toStdString();
        return IDCANCEL;
    });
    CDialog::ModalDriverSeam().Install([](CDialog& dlg) {
        ADD_FAILURE() << "unexpected dialog: " << dlg.windowTitle().toStdString();
        return IDCANCEL;
    });
    CFileDialog::PromptSeam().Install([](const CFileDialog::Request&) {
        ADD_FAILURE() << "unexpected file dialog";
        return std::optional<QString>();
    });
    CPrintDialog::PromptSeam().Install([](const CPrintDialog::Request&) {
        ADD_FAILURE() << "unexpected print dialog";
        return std::optional<CPrintDialog::Answer>();
    });
    // A text built with the wrong number of arguments reads wrong; Qt only warns of it.
    static const QtMessageHandler qtMessages = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (text.startsWith(u"QString::arg:"))
                ADD_FAILURE() << text.toStdString();
            qtMessages(type, context, text);
        });
    return RUN_ALL_TESTS();
}
