// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/MessageRecorder.h"

// A hook for MessageRecorder::WhileShown that makes each message take the focus into a window
// of its own, as a real message box does, and runs `whileShown` while that window is up.
MessageRecorder::Hook TakingFocus(MessageRecorder::Hook whileShown = {});
