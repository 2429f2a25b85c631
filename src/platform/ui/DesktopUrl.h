#pragma once

#include <QUrl>

#include <functional>

// Hands a URL to the desktop, which opens it in the program it keeps for such URLs (a page in
// the browser); false when the desktop cannot open it.
bool OpenDesktopUrl(const QUrl& url);

// The function OpenDesktopUrl goes through; returns the one installed before. An empty one
// puts back the desktop's own (QDesktopServices::openUrl). Tests install a recorder.
using DesktopUrlOpener = std::function<bool(const QUrl& url)>;
DesktopUrlOpener SetDesktopUrlOpener(DesktopUrlOpener opener);
