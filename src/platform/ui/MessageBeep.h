// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/Seam.h"

#include <functional>

// The desktop's beep, given when a field refuses what was typed or pasted into it. Tests
// replace it to hear it.
void MessageBeep();
using BeepSink = std::function<void()>;
// What MessageBeep goes through; empty, it is the desktop's beep.
Seam<BeepSink>& BeepSinkSeam();
