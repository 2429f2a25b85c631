// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/Seam.h"

#include <QUrl>

#include <functional>

// Hands a URL to the desktop's opener (xdg-open), which opens it in the program the desktop
// keeps for such URLs (a page in the browser). `failed` runs when the desktop cannot open it:
// when there is no opener, or when the opener ends with an error soon after it started.
void OpenDesktopUrl(const QUrl& url, std::function<void()> failed);

// The function OpenDesktopUrl goes through; empty, it is the desktop's own. Tests put in a
// recorder.
using DesktopUrlOpener = std::function<void(const QUrl& url, std::function<void()> failed)>;
Seam<DesktopUrlOpener>& DesktopUrlOpenerSeam();
