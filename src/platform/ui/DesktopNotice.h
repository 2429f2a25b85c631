// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/Seam.h"

#include <QString>

#include <functional>

// A passing notice to the user outside the program's windows: a summary line and a body.
using DesktopNoticeSink = std::function<void(const QString& summary, const QString& body)>;

// The notices' way out, which tests replace to record them. By default a notice goes to the
// desktop's notification service (org.freedesktop.Notifications on the session bus); a desktop
// without one, or without a session bus, shows nothing and that is no error.
Seam<DesktopNoticeSink>& DesktopNoticeSeam();
inline void ShowDesktopNotice(const QString& summary, const QString& body) {
    DesktopNoticeSeam().Get()(summary, body);
}
