// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ModalScript.h"

#include "platform/core/MessageBox.h"
#include "platform/ui/Dialog.h"

#include <QTest>

#include <gtest/gtest.h>

ModalScript::ModalScript()
    : m_driver(CDialog::ModalDriverSeam().Replace([this](CDialog& dlg) { return Run(dlg); })) {}

ModalScript::~ModalScript() {
    EXPECT_TRUE(m_scripts.empty()) << m_scripts.size() << " dialog(s) expected but not shown";
}

ModalScript& ModalScript::Then(Script script) {
    m_scripts.push_back(std::move(script));
    return *this;
}

int ModalScript::Run(CDialog& dlg) {
    ++m_nShown;
    if (m_scripts.empty()) {
        ADD_FAILURE() << "dialog without a script: " << dlg.windowTitle().toStdString();
        return IDCANCEL;
    }
    // Taken off the queue before it runs, so a dialog opened from inside this script gets the next
    // one.
    const Script script = std::move(m_scripts.front());
    m_scripts.pop_front();

    dlg.setWindowModality(Qt::ApplicationModal);
    dlg.show();
    dlg.activateWindow();
    if (!QTest::qWaitForWindowActive(&dlg))
        ADD_FAILURE() << "the dialog did not become active";
    DialogUser user(dlg);
    script(user);
    if (dlg.isVisible()) {
        ADD_FAILURE() << "the script left the dialog open: " << dlg.windowTitle().toStdString();
        // Ended by force, so that the run still returns a result after the failure.
        dlg.done(IDCANCEL);
    }
    return dlg.result();
}
