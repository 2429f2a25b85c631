#pragma once

#include "platform/ui/WinApp.h"

#include <memory>

class CDocTemplate;

// The program's application object.
class CTresslinApp : public CWinApp {
    Q_OBJECT
public:
    CTresslinApp();
    ~CTresslinApp() override;

    bool InitInstance() override;
    void OnAppAbout();

    // The template of "Log Sheet" windows, the only registered one.
    CDocTemplate* m_pLogSheetTemplate = nullptr;
    // The list windows' templates: they only add windows to a log that is open.
    std::unique_ptr<CDocTemplate> m_pTripLogTemplate;
    std::unique_ptr<CDocTemplate> m_pExpenseLogTemplate;
    std::unique_ptr<CDocTemplate> m_pMaintLogTemplate;

protected:
    // Says in the status bar which services the log is due for.
    void OnDocumentOpened(CDocument& doc) override;

private:
    void RegisterShellFileTypes();
};
