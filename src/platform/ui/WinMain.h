// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>

class CWinApp;

// Whether a window can be shown at all: a display is named or a platform is chosen.
bool HasDisplay();

// The program's whole life: refuses to start with no display, then creates the Qt application
// and the application object and runs it. Returns the exit code.
int AfxWinMain(int argc, char** argv, const std::function<std::unique_ptr<CWinApp>()>& createApp);
