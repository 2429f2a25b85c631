// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Makes CWaitCursor show Qt's wait cursor over the whole application.
void InstallWaitCursor();
