// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/WaitCursor.h"

CWaitCursor::CWaitCursor() {
    if (const Hook& hook = HookSeam().Get())
        hook(true);
}

CWaitCursor::~CWaitCursor() {
    if (const Hook& hook = HookSeam().Get())
        hook(false);
}

Seam<CWaitCursor::Hook>& CWaitCursor::HookSeam() {
    static Seam<Hook> hook;
    return hook;
}
