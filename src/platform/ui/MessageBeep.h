#pragma once

#include <functional>

// The desktop's beep, given when a field refuses what was typed or pasted into it. Tests
// replace it to hear it.
void MessageBeep();
using BeepSink = std::function<void()>;
// Returns the sink installed before; an empty sink puts back the desktop's beep.
BeepSink SetBeepSink(BeepSink sink);
