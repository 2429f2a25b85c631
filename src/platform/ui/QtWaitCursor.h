#pragma once

// Makes CWaitCursor show Qt's wait cursor over the whole application.
void InstallWaitCursor();
