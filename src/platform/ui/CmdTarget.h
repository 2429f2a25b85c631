#pragma once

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

protected:
    void AddCommand(unsigned nID, std::function<void()> handler);

private:
    std::unordered_map<unsigned, std::function<void()>> m_handlers;
};
