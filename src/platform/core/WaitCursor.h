// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/Seam.h"

#include <functional>

// Shows the wait cursor for its lifetime, through a hook that the desktop installs.
class CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;

    // Called with true when a wait begins and false when it ends.
    using Hook = std::function<void(bool)>;
    static Seam<Hook>& HookSeam();
};
