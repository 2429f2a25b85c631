// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/Dialog.h"
#include "support/DialogUser.h"

#include <deque>
#include <functional>

// For its lifetime, each dialog run through DoModal is shown and handed to the next script,
// which plays the user until the dialog ends through its own buttons or keys. A script that
// leaves its dialog open, a dialog without a script and a script never used fail the test.
class ModalScript {
public:
    using Script = std::function<void(DialogUser& user)>;

    ModalScript();
    ~ModalScript();
    ModalScript(const ModalScript&) = delete;
    ModalScript& operator=(const ModalScript&) = delete;

    ModalScript& Then(Script script);
    int Shown() const { return m_nShown; }

private:
    int Run(CDialog& dlg);

    std::deque<Script> m_scripts;
    int m_nShown = 0;
    Seam<CDialog::ModalDriver>::Replacement m_driver;
};
