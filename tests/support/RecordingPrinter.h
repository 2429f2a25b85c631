// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/RecordingDC.h"
#include "platform/ui/PrintTarget.h"

#include <deque>

// For its lifetime, print jobs draw on recordings instead of the printer, one recording a page,
// on a printable area `nPageHeight` units (0.01 inch) high.
class RecordingPrinter {
public:
    explicit RecordingPrinter(int nPageHeight = 1050);
    RecordingPrinter(const RecordingPrinter&) = delete;
    RecordingPrinter& operator=(const RecordingPrinter&) = delete;

    // Jobs from now on cannot be started, cannot go on to page `nPage`, or fail as they end.
    void FailToStart() { m_bFailToStart = true; }
    void FailAtPage(int nPage) { m_nFailAtPage = nPage; }
    void FailToEnd() { m_bFailToEnd = true; }

    int Jobs() const { return m_nJobs; }
    bool Ended() const { return m_bEnded; }
    const std::deque<CRecordingDC>& Pages() const { return m_pages; }

private:
    class Target;

    int m_nPageHeight;
    bool m_bFailToStart = false;
    int m_nFailAtPage = 0;
    bool m_bFailToEnd = false;
    int m_nJobs = 0;
    bool m_bEnded = false;
    std::deque<CRecordingDC> m_pages;
    Seam<CPrintTarget::Factory>::Replacement m_factory;
};
