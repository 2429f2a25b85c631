#include "platform/core/WaitCursor.h"

namespace {

std::function<void(bool)>& Hook() {
    static std::function<void(bool)> hook;
    return hook;
}

} // namespace

CWaitCursor::CWaitCursor() {
    if (Hook())
        Hook()(true);
}

CWaitCursor::~CWaitCursor() {
    if (Hook())
        Hook()(false);
}

void CWaitCursor::SetHook(std::function<void(bool)> hook) {
    Hook() = std::move(hook);
}
