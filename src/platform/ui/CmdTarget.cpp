// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/CmdTarget.h"

bool CCmdTarget::OnCmdMsg(unsigned nID, bool bRun) {
    const auto it = m_handlers.find(nID);
    if (it == m_handlers.end() || (it->second.label && it->second.label().isEmpty()))
        return false;
    if (bRun) {
        // The handler may replace itself; run a copy.
        const auto handler = it->second.handler;
        handler();
    }
    return true;
}

QString CCmdTarget::CommandLabel(unsigned nID) const {
    const auto it = m_handlers.find(nID);
    return it == m_handlers.end() || !it->second.label ? QString() : it->second.label();
}

void CCmdTarget::AddCommand(unsigned nID, std::function<void()> handler) {
    m_handlers[nID] = {std::move(handler), {}};
}

void CCmdTarget::AddCommand(unsigned nID, std::function<void()> handler,
                            std::function<QString()> label) {
    m_handlers[nID] = {std::move(handler), std::move(label)};
}
