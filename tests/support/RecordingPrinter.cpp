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
        return NewPage();
    }
    CDC& GetDC() override { return m_owner.m_pages.back(); }
    bool NewPage() override {
        m_owner.m_pages.emplace_back(true);
        return true;
    }
    void EndDoc() override { m_owner.m_bEnded = true; }

private:
    RecordingPrinter& m_owner;
};

RecordingPrinter::RecordingPrinter(int nPageHeight) : m_nPageHeight(nPageHeight) {
    m_previous = CPrintTarget::SetFactory([this](QPrinter&) -> std::unique_ptr<CPrintTarget> {
        return std::make_unique<Target>(*this);
    });
}

RecordingPrinter::~RecordingPrinter() {
    CPrintTarget::SetFactory(std::move(m_previous));
}
