// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/RecordingPrinter.h"

class RecordingPrinter::Target : public CPrintTarget {
public:
    explicit Target(RecordingPrinter& owner) : m_owner(owner) {}

    int GetPageHeight() const override { return m_owner.m_nPageHeight; }
    bool StartDoc() override {
        if (m_owner.m_bFailToStart)
            return false;
        ++m_owner.m_nJobs;
        m_owner.m_bEnded = false;
        m_nFirstPage = m_owner.m_pages.size();
        return NewPage();
    }
    CDC& GetDC() override { return m_owner.m_pages.back(); }
    bool NewPage() override {
        // Pages count from 1 within a job: with 3 pages recorded before it and a failure set at
        // page 2, the first gives 3 - 3 + 1 = 1 and passes, the next 4 - 3 + 1 = 2 and fails. The
        // default 0 never matches.
        if (m_owner.m_pages.size() - m_nFirstPage + 1 ==
            static_cast<std::size_t>(m_owner.m_nFailAtPage))
            return false;
        m_owner.m_pages.emplace_back(true);
        return true;
    }
    bool EndDoc() override {
        m_owner.m_bEnded = true;
        return !m_owner.m_bFailToEnd;
    }

private:
    RecordingPrinter& m_owner;
    std::size_t m_nFirstPage = 0;
};

RecordingPrinter::RecordingPrinter(int nPageHeight)
    : m_nPageHeight(nPageHeight), m_factory(CPrintTarget::FactorySeam().Replace(
                                      [this](QPrinter&) -> std::unique_ptr<CPrintTarget> {
                                          return std::make_unique<Target>(*this);
                                      })) {}
