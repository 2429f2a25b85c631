// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QObject;
class QWidget;

// Calls `fn` from the event loop once `window` has been painted for the first time, so that
// work the user need not wait for never delays the window. Not called if `pContext` is gone by
// then.
void CallAfterFirstPaint(QWidget& window, QObject* pContext, std::function<void()> fn);
