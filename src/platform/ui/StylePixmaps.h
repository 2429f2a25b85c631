// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The style caches what it draws (buttons, frames) under the palette of the widget it drew it
// for, and every window's widgets have palettes of their own: once the window is gone, nothing
// asks for those pixmaps again, and they would fill the cache, window after window. Called when
// one of the program's windows or dialogs ends; what is still shown is drawn again on demand.
void ReleaseStylePixmaps();
