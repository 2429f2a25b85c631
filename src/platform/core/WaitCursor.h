#pragma once

#include <functional>

// Shows the wait cursor for its lifetime, through a hook that the desktop installs.
class CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;

    // Called with true when a wait begins and false when it ends.
    static void SetHook(std::function<void(bool)> hook);
};
