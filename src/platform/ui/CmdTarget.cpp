/*
 * Keeps command handlers in a map by number, so a lookup alone tells whether a command is taken.
 */
#include "platform/ui/CmdTarget.h"

bool CCmdTarget::OnCmdMsg(unsigned nID, bool bRun) {
    const auto it = m_handlers.find(nID);
    if (it == m_handlers.end())
        return false;
    if (bRun) {
        // The handler may replace itself; run a copy.
        const auto handler = it->second;
        handler();
    }
    return true;
}

void CCmdTarget::AddCommand(unsigned nID, std::function<void()> handler) {
    // A second handler for the same number replaces the first.
    m_handlers[nID] = std::move(handler);
}
