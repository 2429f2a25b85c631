// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The program's folder for what it keeps between runs: $XDG_STATE_HOME/tresslin, or
// ~/.local/state/tresslin without it (a relative value is ignored, as the desktop's base folders
// have it). It need not exist yet.
QString AfxStateFolder();
