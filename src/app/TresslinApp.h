#pragma once

#include "platform/ui/WinApp.h"

class CDocTemplate;

// The program's application object.
class CTresslinApp : public CWinApp {
    Q_OBJECT
public:
    CTresslinApp();

    bool InitInstance() override;
    void OnAppAbout();

    // The template of "Log Sheet" windows, the only registered one.
    CDocTemplate* m_pLogSheetTemplate = nullptr;

private:
    void RegisterShellFileTypes();
};
