#include "app/MainFrame.h"

#include "resources/Accelerators.h"
#include "resources/CommandIds.h"
#include "resources/IconResource.h"
#include "resources/Menus.h"
#include "resources/StringTable.h"
#include "resources/ToolBarResource.h"

CMDIFrameWnd::Resources CMainFrame::LoadResources(unsigned nID) {
    Resources resources;
    resources.caption = LoadResourceString(nID);
    resources.icon = IconResource(nID);
    resources.frameMenu = MenuResource(nID);
    resources.childMenu = MenuResource(IDR_LOGTYPE);
    resources.accelerators = AcceleratorResource(nID);
    resources.prompt = LoadResourceString;
    resources.idleMessage = LoadResourceString(IDS_IDLE_MESSAGE);
    return resources;
}

bool CMainFrame::OnCreate() {
    return CreateToolBar(ToolBarBitmap(IDR_MAINFRAME), toolBarFaceWidth, toolBarFaceHeight,
                         ToolBarButtons(IDR_MAINFRAME)) &&
           CreateStatusBar({LoadResourceString(ID_INDICATOR_CAPS),
                            LoadResourceString(ID_INDICATOR_NUM),
                            LoadResourceString(ID_INDICATOR_SCRL)});
}
