// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>
#include <unordered_map>

// Something that takes commands by number: a view, a frame or the application. The frame asks
// each target of the active window's chain in turn; the first that takes a command runs it, and
// a command that none takes is shown greyed.
class CCmdTarget {
public:
    virtual ~CCmdTarget() = default;

    // Whether this target takes nID; runs it too when bRun.
    virtual bool OnCmdMsg(unsigned nID, bool bRun);
    // What the menu item of nID says now; empty for its resource's own text.
    QString CommandLabel(unsigned nID) const;

protected:
    void AddCommand(unsigned nID, std::function<void()> handler);
    // A command whose item names what it would do: `label` gives that text, empty while there
    // is nothing to do (the item is greyed then).
    void AddCommand(unsigned nID, std::function<void()> handler, std::function<QString()> label);

private:
    struct Command {
        std::function<void()> handler;
        std::function<QString()> label;
    };
    std::unordered_map<unsigned, Command> m_handlers;
};
